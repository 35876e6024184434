/*
 * Builds the app's drawn dialog, toast and hint bubble, and passes notices and yes/no questions to
 * the platform's native alerts. roundedAlert() lays a panel and two buttons over a backdrop, and
 * either button takes the whole dialog down before its action runs. The toast removes itself when
 * its fade ends, while a bubble is noted in app.hintBubble for a later call to remove. The native
 * question answers through a callback, which first checks that its owner still lives.
 */
#include "lib/alert.h"

#include "lib/btn.h"

#include <limits>

namespace vellinor {
namespace {

Action afterRemoving(Group& dialog, Action action)
{
    // An empty action, such as the default for NO, just closes the dialog.
    return [&dialog, action = std::move(action)] {
        dialog.remove();
        if (action)
            action();
    };
}

// A box behind the text, a little larger than it.
void addPlate(Group& group, const Text& text, Rect::Options look)
{
    // The text is measured here, so it must already be complete: one of 100 by 20 gets a plate of
    // 112 by 20 + 10k.
    look.width = text.width() + 12;
    look.height = text.height() + 10 * group.k;
    group.add<Rect>(look).toBack();
}

} // namespace

void roundedAlert(App& app, const QString& title, const QString& message, Group& group, Action onYes,
                  Action onNo)
{
    // The backdrop covers what a finger that is down may be on, as a native alert does.
    app.platform.display.cancelTouch();
    auto& dialog = group.add<Group>();
    // The backdrop gets no action, so a tap beside the panel is taken but answers nothing.
    addBackdrop(dialog, grey(0, 0.6));
    const Image& panel = addDialogPanel(app, dialog, 220);
    dialog.add<Text>({.text = title,
                      .x = centreX,
                      .y = panel.y() - 0.34 * panel.height(),
                      .size = 18.5,
                      .color = app.theme.ink()});
    // Width sets no bound here, so the height of 40 alone decides; 20 steps of 0.5 take at most 10
    // off the size of 15.
    dialog
        .add<Text>({.text = message,
                    .x = centreX,
                    .y = panel.y() - 0.0675 * panel.height(),
                    .align = Text::Align::centre,
                    .size = 15,
                    .color = app.theme.ink(1, 0.6)})
        .shrinkToFit(
            {.width = std::numeric_limits<double>::infinity(), .height = 40, .step = 0.5, .times = 20});
    // NO comes first here, the reverse of this function's own parameters.
    addNoYesButtons(app, dialog, panel, afterRemoving(dialog, std::move(onNo)),
                    afterRemoving(dialog, std::move(onYes)));
}

Image& addDialogPanel(const App& app, Group& group, double y)
{
    auto& panel = group.add<Image>({.name = "lib/alert/alertRect.png",
                                    .x = centreX,
                                    .y = y,
                                    .width = 296,
                                    .height = 139.5 * group.k,
                                    .tint = app.theme.pick(white, nightPanel)});
    panel.swallowTouches();
    return panel;
}

void addNoYesButtons(const App& app, Group& group, const Image& panel, Action onNo, Action onYes)
{
    // A centre 25k above the panel's lower edge leaves 25k - 16.4k, about 8.6k, below a button.
    const auto addButton = [&](const QString& label, double x, Action action) {
        addPillButton(group, {.label = label,
                              .x = x,
                              .y = panel.bottom() - 25 * group.k,
                              .width = 87.9228,
                              .height = 32.8125 * group.k,
                              .fill = app.theme.bar(1.2),
                              .onRelease = std::move(action)});
    };
    addButton("NO", 72.5, std::move(onNo));
    addButton("YES", 247.5, std::move(onYes));
}

void alert2(App& app, const QString& message, double y)
{
    auto& toast = app.platform.display.stage().add<Group>({.x = centreX, .y = y});
    const auto& text =
        toast.add<Text>({.text = message, .size = 18.5, .font = Font::timesBold, .alpha = 0.95});
    addPlate(toast, text, {.fill = grey(0, 0.7)});
    // Gone 1.2 seconds after the call: 200 ms at rest and 1000 ms of fading.
    toast.animate(
        {.alpha = 0, .delay = 200ms, .time = 1000ms, .easing = Easing::inQuad, .onComplete = [&toast] {
             toast.remove();
         }});
}

void alert3(App& app, const QString& message, Group& group, double x)
{
    auto& bubble = group.add<Group>({.x = x, .y = 27.5 * group.k, .alpha = 0});
    const auto& text = bubble.add<Text>({.text = message, .size = 13, .color = grey(0.1, 0.95)});
    addPlate(bubble, text, {.cornerRadius = 5, .fill = white, .stroke = grey(0.1, 0.15)});
    bubble.animate({.alpha = 1, .delay = 200ms, .time = 200ms, .easing = Easing::inQuad});
    // alert3(app) reaches just the bubble noted last, so remove one before showing the next.
    app.hintBubble = bubble;
}

void alert3(App& app)
{
    app.hintBubble.remove();
}

void showNotice(App& app, const QString& message, const QString& button)
{
    app.platform.dialogs.showAlert({.title = "提示", .message = message, .buttons = {button}});
}

void showSaveFailure(App& app)
{
    showNotice(app, saveFailedNotice);
}

bool reportSave(App& app, bool isSaved)
{
    if (!isSaved)
        showSaveFailure(app);
    return isSaved;
}

void askNatively(App& app, const QString& title, const QString& message, const DisplayObject& owner,
                 Action onYes)
{
    app.platform.dialogs.showAlert({.title = title,
                                    .message = message,
                                    .buttons = {"NO", "YES"},
                                    .onButton = [life = owner.life(), onYes = std::move(onYes)](int index) {
                                        // Button 1 is YES; NO and any other index do nothing. The
                                        // owner's life is tested when the answer comes, as onYes
                                        // may use what went with the owner while the alert was up.
                                        if (index == 1 && !life.expired())
                                            onYes();
                                    }});
}

} // namespace vellinor
