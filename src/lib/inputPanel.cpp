/*
 * Builds two panels that ask for text, each a backdrop with a group of controls that slides up
 * over it. The input is added before addHeadings(), which measures it to stack the prompt and
 * title above and to size the frame behind. Confirming hands the text to the caller's function and
 * removes the panel if that returns true. Leaving removes the panel first and then calls the
 * optional action.
 */
#include "lib/inputPanel.h"

#include "lib/btn.h"
#include "platform/display/display.h"

namespace vellinor {
namespace {

constexpr double frameWidth = 300;

Group& addSlidingContent(Group& panel, double y)
{
    // Starts 60 below its resting place: 220 comes to rest at 160, and 215 at 155.
    auto& content = panel.add<Group>({.y = y});
    content.animate({.y = y - 60, .time = 85ms});
    return content;
}

// Stacks the prompt and the title above the input, frames all three, and returns the title.
Text& addHeadings(Group& content, const TextInput& input, const QString& title, const QString& prompt,
                  double promptSize)
{
    const double k = content.k;
    // y is the lower edge of the next text up. With a prompt it moves to 8k above the prompt's
    // top; otherwise the title takes the prompt's place.
    double y = input.top() - 12 * k;
    if (!prompt.isEmpty())
        y = content
                .add<Text>(
                    {.text = prompt, .x = centreX, .y = y, .anchor = anchor::bottom, .size = promptSize})
                .top() -
            8 * k;

    auto& heading = content.add<Text>(
        {.text = title, .x = centreX, .y = y, .anchor = anchor::bottom, .size = 14, .font = Font::bold});
    heading.shrinkToFit({.width = frameWidth - 20});

    // The line field of 169 is under 200 and gets 18k below it; the box of 284 gets 8k.
    const double margin = (input.width() > frameWidth / 1.5 ? 8 : 18) * k;
    const QPointF topLeft(centreX - frameWidth / 2, heading.top() - 12 * k);
    // Added last because it needs the title's top after shrinking, and so sent behind the texts
    // and the input.
    addGoldFrame(content, {topLeft, QPointF(centreX + frameWidth / 2, input.bottom() + margin)}).toBack();
    return heading;
}

} // namespace

Rect& addGoldFrame(Group& group, const QRectF& area)
{
    auto& frame = group.add<Rect>({.x = area.center().x(),
                                   .y = area.center().y(),
                                   .width = area.width(),
                                   .height = area.height(),
                                   .cornerRadius = 5,
                                   .fill = grey(0.1),
                                   .stroke = rgb255(236, 191, 108, 0.8)});
    // Without this a tap on the frame would reach InputPanel's backdrop and dismiss the panel.
    frame.swallowTouches();
    return frame;
}

Button& addPanelButton(Group& group, const QString& label, QPointF centre, QSizeF size, Action onRelease)
{
    return group.add<Button>({.label = label,
                              .x = centre.x(),
                              .y = centre.y(),
                              .width = size.width(),
                              .height = size.height(),
                              .cornerRadius = 5,
                              .fill = white,
                              .pressedFill = grey(0.8),
                              .size = 12,
                              .labelColor = grey(0.2),
                              .pressedLabelColor = grey(0.25),
                              .onRelease = std::move(onRelease)});
}

InputPanel::InputPanel(Group& parent, const Options& options) : Group(parent), options(options)
{
    addBackdrop(*this, grey(0, 0.5), [this] { dismiss(); });
    // It ends up above the height at which a toast appears, which the native field would hide.
    Group& content = addSlidingContent(*this, 220);
    // Enter drops the keyboard before submitting, so it is down even if the text is refused and
    // the panel stays.
    const auto onEnter = [this] {
        display.dropKeyboard();
        submit();
    };
    field = &content.add<TextInput>({.kind = options.kind,
                                     .x = 135,
                                     .width = 169,
                                     .height = options.fieldHeight * k,
                                     .onSubmit = onEnter});
    addPanelButton(content, "送出", {250, 0}, {40, 30 * k}, [this] { submit(); });
    addHeadings(content, *field, options.title, options.prompt, options.promptSize);
    field->focus();
}

void InputPanel::submit()
{
    // onSubmit has to be set: an empty std::function would throw here. A false keeps the panel
    // open with its text, so that it can be corrected.
    if (options.onSubmit(field->text()))
        remove();
}

void InputPanel::dismiss()
{
    remove();
    if (options.onDismiss)
        options.onDismiss();
}

TextPanel::TextPanel(Group& parent, const Options& options) : Group(parent), options(options)
{
    // No tap action, unlike InputPanel, so a tap beside the box does not throw away what was
    // typed.
    addBackdrop(*this, options.backdrop);
    sliding = &addSlidingContent(*this, 215);
    textBox = &sliding->add<TextInput>({.kind = TextInput::Kind::box,
                                        .text = options.text,
                                        .x = centreX,
                                        .width = 284,
                                        .height = 140 * k,
                                        .size = options.textSize});
    heading = &addHeadings(*sliding, *textBox, options.title, options.prompt, 12);
    // The box ends at 70k and its frame at 78k, so buttons from 100k to 140k stand clear below.
    addPanelButton(*sliding, "返回", {98, 120 * k}, {60, 40 * k}, [this] { cancel(); });
    confirming =
        &addPanelButton(*sliding, options.confirmLabel, {222, 120 * k}, {60, 40 * k}, [this] { confirm(); });
    textBox->focus();
}

void TextPanel::confirm()
{
    if (options.onConfirm(textBox->text()))
        remove();
}

// Reached from the "返回" button; a remove() from outside closes the panel without calling onCancel.
void TextPanel::cancel()
{
    remove();
    if (options.onCancel)
        options.onCancel();
}

} // namespace vellinor
