/*
 * Draws the alerts and the activity indicator on the display's system layer. Alerts wait in a
 * queue whose front is the one on view; a button press takes it off, draws the next one and then
 * runs the callback of the answered alert. Both kinds of dialog start from the same dimmed layer,
 * which covers the content and swallows touches.
 */
#include "platform/nativeDialogs.h"

#include "platform/display/display.h"
#include "platform/widgets/button.h"

namespace vellinor {
namespace {

constexpr double alertWidth = 250;
constexpr double alertMargin = 14;
constexpr double alertButtonHeight = 34;
constexpr int spinnerSpokes = 12;

Group& addDimmedLayer(Display& display, double darkness)
{
    auto& layer = display.systemLayer().add<Group>({.x = centreX, .y = centreY});
    layer.add<Rect>({.width = contentWidth, .height = contentHeight, .fill = grey(0, darkness)})
        .swallowTouches();
    return layer;
}

void addSpinner(Group& layer)
{
    const double k = layer.k;
    layer.add<Rect>({.width = 64, .height = 64 * k, .cornerRadius = 12, .fill = grey(0.1, 0.85)});
    auto& wheel = layer.add<Group>();
    for (int spoke = 0; spoke < spinnerSpokes; ++spoke) {
        // The shades rise from 2/13 for spoke 0 to 13/13 for spoke 11, so no arm vanishes and the
        // last one is opaque.
        auto& arm = wheel.add<Group>({.alpha = (spoke + 2.0) / (spinnerSpokes + 1)});
        arm.add<Rect>({.y = -12 * k, .width = 2.8, .height = 8.5 * k, .cornerRadius = pill, .fill = white});
        arm.setRotation(360.0 * spoke / spinnerSpokes);
    }
    // One step is 30 degrees, the angle between two arms, so the arms land on each other's places
    // and only the shading seems to travel. A full round takes 12 * 80 = 960 ms.
    wheel.every(80ms, endlessly,
                [&wheel, turns = 0]() mutable { wheel.setRotation(360.0 * ++turns / spinnerSpokes); });
}

} // namespace

void NativeDialogs::showAlert(NativeAlert alert)
{
    alerts.push_back(std::move(alert));
    // An alert already on view stays, and the new one waits behind it until pressAlertButton()
    // reaches it.
    if (!alertView)
        drawCurrentAlert();
}

void NativeDialogs::pressAlertButton(int index)
{
    // The alert is moved out because pop_front() destroys the element, while its callback is still
    // to run. The queue must not be empty here.
    const NativeAlert answered = std::move(alerts.front());
    alerts.pop_front();
    drawCurrentAlert();
    // Called last, so that a callback which calls showAlert() finds the queue already moved on:
    // with nothing waiting, its alert is drawn at once.
    if (answered.onButton)
        answered.onButton(index);
}

void NativeDialogs::setActivityIndicator(bool shown)
{
    // Removing first keeps repeated calls with true from stacking layers.
    indicator.remove();
    if (shown) {
        indicator = addDimmedLayer(display, 0.25);
        addSpinner(*indicator);
        // An alert that is already up stays above the indicator.
        indicator->toBack();
    }
    display.systemLayerChanged();
}

void NativeDialogs::drawCurrentAlert()
{
    // With an empty queue nothing replaces the view, and the empty handle tells showAlert() to
    // draw the next alert itself.
    alertView.remove();
    if (const NativeAlert* alert = currentAlert()) {
        alertView = addDimmedLayer(display, 0.45);
        auto& panel = alertView->add<Group>();
        const double buttonsTop = addAlertTexts(panel, *alert);
        addAlertButtons(panel, alert->buttons, buttonsTop);

        // The panel's height is known only once the texts are laid out, so its background is added
        // last and then sent behind them.
        const double height = buttonsTop + (alertButtonHeight + alertMargin) * panel.k;
        panel
            .add<Rect>({.width = alertWidth,
                        .height = height,
                        .anchor = anchor::top,
                        .cornerRadius = 14,
                        .fill = grey(0.98)})
            .toBack();
        // The contents run downwards from 0, so moving up by half the height centres the panel on
        // its layer.
        panel.setY(-height / 2);
    }
    display.systemLayerChanged();
}

// Returns the height that the texts take, margins included.
double NativeDialogs::addAlertTexts(Group& panel, const NativeAlert& alert) const
{
    const auto addParagraph = [&](const QString& text, double top, double size, Font font) -> Text& {
        constexpr qsizetype longestText = 2000;
        return panel.add<Text>({.text = text.left(longestText),
                                .y = top,
                                .anchor = anchor::top,
                                .wrapWidth = alertWidth - 2 * alertMargin,
                                .align = Text::Align::centre,
                                .size = size,
                                .font = font,
                                .color = grey(0.12)});
    };
    const double k = panel.k;
    const Text& title =
        addParagraph(alert.title.left(100), 18 * k, 15.5, Font::bold).shrinkToFit({.height = 60});
    // Placed from the title's bottom after shrinking, so a title of several lines pushes the
    // message down.
    const Text& message =
        addParagraph(alert.message, title.bottom() + 8 * k, 13, Font::regular).shrinkToFit({.height = 290});
    return message.bottom() + 16 * k;
}

void NativeDialogs::addAlertButtons(Group& panel, const QStringList& labels, double top)
{
    constexpr double gap = 8;
    // One gap is added because n buttons have only n - 1 gaps between them. Two buttons give (222
    // + 8) / 2 = 115, so each is 107 wide and they start at -111 and 4, ending at 111, the right
    // margin.
    const double pitch = (alertWidth - 2 * alertMargin + gap) / static_cast<double>(labels.size());
    for (int index = 0; index < labels.size(); ++index) {
        panel.add<Button>({.label = labels.at(index),
                           .x = alertMargin - alertWidth / 2 + index * pitch,
                           .y = top,
                           .width = pitch - gap,
                           .height = alertButtonHeight * panel.k,
                           .anchor = anchor::topLeft,
                           .cornerRadius = 9,
                           .fill = grey(0.92),
                           .pressedFill = grey(0.83),
                           .size = 14,
                           .font = Font::bold,
                           .labelColor = rgb255(24, 112, 224),
                           .onRelease = [this, index] { pressAlertButton(index); }});
    }
}

} // namespace vellinor
