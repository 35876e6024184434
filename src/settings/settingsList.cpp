/*
 * Builds the settings card from the top down, one row at a time. Each kind of row starts with
 * addLabel, which makes the card a row taller and returns the label, whose y then puts the control
 * on the same line. Switches write their option at once and then call showStoredIfNotSaved, which
 * goes back to the stored state if the save fails. rowCount alone decides where the next row goes,
 * so rows can only be appended.
 */
#include "settings/settingsList.h"

#include "lib/alert.h"
#include "lib/saving.h"

namespace vellinor {
namespace {

constexpr double cardWidth = 298;
constexpr double controlX = 278;

} // namespace

// The card gets its size from addLabel, with the first row. It hangs from its top edge, so growing
// leaves the rows already placed where they are.
SettingsList::SettingsList(Group& parent, App& app)
    : View(parent, app), card(add<Rect>({.x = centreX,
                                         .y = 15 * k,
                                         .anchor = anchor::top,
                                         .cornerRadius = 10,
                                         .fill = theme.pick(white, nightCard)}))
{}

SettingsList::Row SettingsList::addRow(const QString& label, Action onRelease)
{
    Text& text = addLabel(label);
    return {text, addControl(controlX, text.y(), std::move(onRelease))};
}

void SettingsList::addArrowRow(const QString& label, Action onRelease)
{
    Button& control = addRow(label, std::move(onRelease)).control;
    control.add<Image>({.name = "images/arrowMore.png", .width = 14, .tint = grey(0.65), .alpha = 0.8});
}

Text& SettingsList::addSwitchRow(const QString& label, const SwitchOption& option, Action onSwitched)
{
    Text& text = addLabel(label);
    const auto addMark = [&](const QString& name) -> Image& {
        return add<Image>({.name = name,
                           .x = controlX,
                           .y = text.y(),
                           .width = 18,
                           .height = 18 * k,
                           .tint = theme.accent()});
    };
    addMark("images/ticks1.png");
    Image& check = addMark("images/ticks0.png");
    check.setAlpha(option.isTicked(app.settings) ? 1 : 0);
    // The visible tick serves as the switch's state: the option is set to the opposite of what is
    // shown, and only then is the tick flipped. A shown tick stores false and goes from alpha 1 to
    // 0.
    const auto toggle = [this, &check, option, onSwitched = std::move(onSwitched)] {
        option.set(app.settings, !check.isShown());
        check.setAlpha(1 - check.alpha());
        // Runs after the option is set, so the callback already finds the new value.
        if (onSwitched)
            onSwitched();
        showStoredIfNotSaved(app);
    };
    addControl(controlX, text.y(), toggle);
    return text;
}

void showStoredIfNotSaved(App& app)
{
    // The outcome of the save is known only later, in this callback. The theme is applied before
    // the scene is built again, because colours are picked while building.
    afterThisStep(app, app.platform.display.stage(), [&app](bool isSaved) {
        if (isSaved)
            return;
        app.applyTheme();
        app.goTo(scene::setting);
    });
}

Text& SettingsList::addValueRow(const QString& label, const QString& value, Action onRelease)
{
    const double y = addLabel(label).y();
    add<Button>({.x = controlX,
                 .y = y,
                 .width = 32,
                 .height = 32 * k,
                 .cornerRadius = 4,
                 .pressedFill = theme.accent(0.38),
                 .onRelease = std::move(onRelease)});
    return add<Text>({.text = value,
                      .x = controlX,
                      .y = y,
                      .size = fontSize,
                      .color = theme.ink(1, theme.pick(0.456, 0.85))});
}

Button& SettingsList::addControl(double x, double y, Action onRelease)
{
    return add<Button>({.x = x,
                        .y = y,
                        .width = 35,
                        .height = 35 * k,
                        .cornerRadius = 4,
                        .pressedFill = theme.accent(0.2),
                        .onRelease = std::move(onRelease)});
}

Text& SettingsList::addLabel(const QString& label)
{
    // Taken before rowCount rises, so this is the new row's upper edge. With k at 1, pitch is 42:
    // the third row starts at 15 + 2 * 42 = 99, the card grows to 126 and the label sits at 120.
    const double top = card.y() + pitch * rowCount;
    card.resize(cardWidth, pitch * ++rowCount);
    // The first row has the card's own edge above it and needs no line.
    if (rowCount > 1) {
        add<Line>({.from = {card.left(), top},
                   .to = {card.right(), top},
                   .color = theme.pick(grey(0.87), nightBackground)});
    }
    return add<Text>({.text = label,
                      .x = 30,
                      .y = top + pitch / 2,
                      .anchor = anchor::left,
                      .size = fontSize,
                      .color = theme.ink(1, theme.pick(0.57, 1.0))});
}

} // namespace vellinor
