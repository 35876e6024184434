/*
 * Takes one visit to the card game from level to reward. The level comes from the number kept in
 * the app or, without one, from the chooser, and both ways end in deal(). Clearing the board
 * records the time, and the win panel waits for the outcome of that save.
 */
#include "tools/cardGame/cardGameScreen.h"

#include "core/base/text.h"
#include "lib/alert.h"
#include "lib/btn.h"
#include "lib/saving.h"
#include "lib/topBar.h"
#include "tools/cardGame/cardBoard.h"
#include "tools/cardGame/cardGamePanels.h"

namespace vellinor {

void CardGameScreen::build()
{
    // Levels count from 1 and the list from 0, so level 1 is entry 0.
    if (app.cardLv)
        deal(cardGameLevels.at(*app.cardLv - 1));
    else
        addLevelChooser(app, view(), [this](const CardGameLevel& level) { deal(level); });
}

void CardGameScreen::deal(const CardGameLevel& level)
{
    // While this stays set, build() deals the level again without asking.
    app.cardLv = level.number;
    addVeil(view(), theme.pick(grey(0, 0.1), grey(1, 0.13)));
    addTopBar(app, level.name, centreX, view());
    backBtn(
        app, [this] { app.goBack(); }, view());
    if (const auto seconds = bestTime(app.settings, level))
        addBestTimeButton(*seconds);
    emplace<CardBoard>(app, level.cardCount, [this, level](double seconds) {
        const CardGameWin win = recordWin(app.settings, level, seconds);
        afterThisStep(app, view(),
                      [this, win](bool isSaved) { addWinPanel(app, view(), settledWin(win, isSaved)); });
    });
}

void CardGameScreen::addBestTimeButton(double seconds)
{
    const auto show = [this, seconds] { showNotice(app, "最快紀錄：" + numberText(seconds) + " 秒"); };
    addBarButton(app, view(), {.onRelease = show})
        .add<Image>({.name = "images/prize.png", .width = 16, .height = 22 * k});
}

} // namespace vellinor
