/*
 * Lays out the top bar in content units, on a screen 320 wide. The bar, its title, counter and
 * buttons are separate children of the caller's group, so moving or hiding the returned bar leaves
 * the others where they are. All but the bar itself are placed at barMiddle(), which keeps them on
 * one line whatever the bar's height.
 */
#include "lib/topBar.h"

namespace vellinor {

Rect& addTopBar(const App& app, const QString& title, double x, Group& group)
{
    auto& bar = group.add<Rect>({.width = contentWidth,
                                 .height = app.geometry.barBottom(),
                                 .anchor = anchor::topLeft,
                                 .fill = app.theme.bar()});
    if (!title.isEmpty())
        addBarTitle(app, title, group, x);
    return bar;
}

Text& addBarTitle(const App& app, const QString& title, Group& group, double x, Font font)
{
    // Centred at 160, a title of the full 200 units spans 60 to 260 and so stays clear of the back
    // button, which ends at 44.
    return group.add<Text>({.text = title, .x = x, .y = app.geometry.barMiddle(), .size = 16, .font = font})
        .shrinkToFit({.width = 200, .step = 0.3, .times = 20});
}

Text& addBarCounter(const App& app, const QString& text, Group& group)
{
    // The anchor makes 313 the text's right edge, so a longer count grows to the left.
    return group.add<Text>(
        {.text = text, .x = 313, .y = app.geometry.barMiddle(), .anchor = anchor::right, .size = 14});
}

Button& backBtn(const App& app, Action onRelease, Group& group)
{
    const double barHeight = app.geometry.topBgY;
    // With its centre at 20 and a width of 48, the button spans -4 to 44, so touches at the very
    // edge of the screen still hit it.
    auto& button = group.add<Button>({.x = 20,
                                      .y = app.geometry.barMiddle(),
                                      .width = 48,
                                      .height = barHeight + 1,
                                      .pressedFill = app.theme.ink(1, 0.2),
                                      .onRelease = std::move(onRelease)});
    button.add<Image>({.name = "image/btnBack.png",
                       .y = barHeight / 2.32 - 1 - barHeight / 2,
                       .width = 1.8 * barHeight / group.k,
                       .height = 1.21 * barHeight,
                       .alpha = 0.98});
    return button;
}

Button& addBarButton(const App& app, Group& group, const BarButton& button)
{
    // Without an x the button ends flush with the screen: the default width of 44 gives a centre
    // of 320 - 22 = 298.
    return group.add<Button>({.label = button.label,
                              .x = button.x.value_or(contentWidth - button.width / 2),
                              .y = app.geometry.barMiddle(),
                              .width = button.width,
                              .height = app.geometry.topBgY - 1,
                              .pressedFill = button.pressedFill,
                              .size = button.size,
                              .onRelease = button.onRelease});
}

} // namespace vellinor
