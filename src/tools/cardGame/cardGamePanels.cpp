/*
 * Draws the two panels of the card game: the choice of a level before it and the result after it.
 * Both are placed around panelY, with heights that grow with k, and share the banded body, whose
 * returned height places the heading. The parts go into one group from back to front: backdrop,
 * body, then texts and buttons. A chosen level goes back to the caller through onChoice, while the
 * result panel changes the scene itself.
 */
#include "tools/cardGame/cardGamePanels.h"

#include "core/base/text.h"
#include "lib/btn.h"
#include "tools/choiceButton.h"

namespace vellinor {
namespace {

constexpr double panelY = 220;
constexpr double cornerRadius = 8;

// A rounded body whose top is a band of another colour. Returns the height of the band's middle.
double addBandedPanel(Group& group, const QRectF& area, double bandHeight, const QColor& body,
                      const QColor& band)
{
    const auto addLayer = [&](double top, double bottom, double radius, const QColor& fill) -> Rect& {
        return group.add<Rect>({.x = area.center().x(),
                                .y = top,
                                .width = area.width(),
                                .height = bottom - top,
                                .anchor = anchor::top,
                                .cornerRadius = radius,
                                .fill = fill});
    };
    // The body starts behind the middle of the band, which hides its rounded top corners. For a
    // top of 100 and a band of 28, the body begins at 114 and the band ends at 128. Half the band
    // must be at least the corner radius, or the corners show below it.
    const double bandMiddle = area.top() + bandHeight / 2;
    const double bandBottom = area.top() + bandHeight;
    addLayer(bandMiddle, area.bottom(), cornerRadius, body).swallowTouches();
    addLayer(area.top(), bandBottom, cornerRadius, band).swallowTouches();
    // Square corners over the lower half of the band make its bottom edge straight; only the top
    // corners stay round.
    addLayer(bandMiddle, bandBottom, 0, band);
    return bandMiddle;
}

void addChooserFrame(const Theme& theme, Group& chooser)
{
    const double k = chooser.k;
    const QRectF area(centreX - 115, panelY - 90 * k, 230, 180 * k);
    const double bandHeight = 28 * k;
    const QColor night = grey(0.17);
    const double titleY = addBandedPanel(chooser, area, bandHeight, theme.pick(white, night),
                                         theme.pick(theme.accent(), night));
    chooser.add<Text>({.text = "選擇難度", .x = centreX, .y = titleY, .size = 14.5, .font = Font::bold});
    // In the dark theme the band has the colour of the body, so a thin line marks where it ends.
    if (theme.isDark()) {
        const double y = area.top() + bandHeight;
        chooser.add<Line>({.from = {area.left(), y}, .to = {area.right(), y}, .color = grey(1, 0.12)});
    }
}

void addWinHeading(Group& panel, int stars, double y)
{
    panel.add<Text>({.text = "太棒了", .x = centreX, .y = y, .size = 16});
    // The reward is set from the right and its width depends on the number, so the star takes its
    // place from the left edge of the finished text.
    const auto& reward = panel.add<Text>(
        {.text = "+ " + numberText(stars), .x = 290, .y = y, .anchor = anchor::right, .size = 14});
    panel.add<Image>(
        {.name = "images/star1.png", .x = reward.left() - 4, .y = y, .width = 15, .anchor = anchor::right});
}

void addWinButton(const Theme& theme, Group& panel, const QString& label, double x, Action onRelease)
{
    addPillButton(panel, {.label = label,
                          .x = x,
                          .y = panelY + 26 * panel.k,
                          .width = 84,
                          .height = 30 * panel.k,
                          .fill = theme.accent(),
                          .pressedFill = grey(0.4, 0.8),
                          .size = 13,
                          .onRelease = std::move(onRelease)});
}

QString winMessage(const CardGameWin& win)
{
    return "使用時間 " + numberText(win.seconds) + " 秒" + (win.isRecord ? " (新紀錄)" : "");
}

} // namespace

void addLevelChooser(App& app, Group& group, const std::function<void(const CardGameLevel&)>& onChoice)
{
    const double k = group.k;
    auto& chooser = group.add<Group>();
    // A tap beside the chooser leaves the game, as there is nothing to play without a level.
    addBackdrop(chooser, grey(0, app.theme.pick(0.2, 0.5)), [&app] { app.goBack(); });
    // The veil is added before the frame and so lies behind it.
    if (!app.theme.isDark())
        addVeil(chooser, grey(0.05, 0.6));
    addChooserFrame(app.theme, chooser);

    // With k = 1 the buttons stand at 186, 232 and 278, and the frame ends at 310. A fourth level
    // would stand at 324, below the frame, which would then have to grow.
    double y = panelY - 34 * k;
    for (const CardGameLevel& level : cardGameLevels) {
        // The level is held by reference, so the loop must run over the elements of cardGameLevels
        // themselves and not over copies. `onChoice` is copied, as the tap comes after this
        // function has returned.
        const auto choose = [&chooser, &level, onChoice] {
            chooser.remove();
            onChoice(level);
        };
        addChoiceButton(app.theme, chooser,
                        {.label = level.name, .y = y, .height = 30 * k, .onRelease = choose});
        y += 46 * k;
    }
}

void addWinPanel(App& app, Group& group, const CardGameWin& win)
{
    const double k = group.k;
    // The panel starts invisible and fades in once it is complete.
    auto& panel = group.add<Group>({.alpha = 0});
    // Unlike the chooser's, this backdrop is given no action; the two buttons lead on from here.
    addBackdrop(panel, grey(0, 0.6));
    // The panel reaches further up than down. With k = 1 it runs from 135 to 275, with the heading
    // at 150, the message at 198 and the buttons at 246.
    const QRectF area(centreX - 140, panelY - 85 * k, 280, 140 * k);
    // The banded body is drawn while the arguments are worked out, before the heading is added, so
    // the heading lies on top of it.
    addWinHeading(panel, win.stars, addBandedPanel(panel, area, 30 * k, white, app.theme.accent()));
    panel.add<Text>(
        {.text = winMessage(win), .x = centreX, .y = panelY - 22 * k, .size = 14, .color = grey(0, 0.85)});
    addWinButton(app.theme, panel, "再來一場", 100, [&app] { app.goTo(scene::cardGame); });
    addWinButton(app.theme, panel, "返回", 220, [&app] { app.goBack(); });
    panel.animate({.alpha = 1, .time = 250ms});
}

} // namespace vellinor
