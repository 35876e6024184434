/*
 * Builds the list from its fixed parts inwards: title bar, optional continue button, then a table
 * that fills the height left between them. The visit holds the loaded papers and carries out the
 * runs that taps start, while this screen turns table indexes into row numbers. On the desktop it
 * also shows data warnings first and may go straight on to a run at the end.
 */
#include "catalogue/paperListScreen.h"

#include "catalogue/bankActions.h"
#include "catalogue/paperRow.h"
#include "core/questions/lastChoice.h"
#include "core/questions/proofreading.h"
#include "core/run/history.h"
#include "core/run/snapshot.h"
#include "lib/alert.h"
#include "lib/topBar.h"
#include "platform/widgets/tableView.h"

namespace vellinor {

void PaperListScreen::build()
{
    if (app.isDesktop())
        warnAboutData();
    addTitleBar();
    const double continueHeight = addContinueButton();
    // The continue button reports a height of 0 when no run is offered, and the table then reaches
    // down to the safe bottom.
    addRows(geometry.safeBottom() - continueHeight);
    // Stays last: playRow empties the visit's list, which addRows still has to read.
    resumeOnDesktop();
}

void PaperListScreen::warnAboutData()
{
    for (const auto& warning : dataWarnings(visit.list(), app.tables)) {
        // The key is copied, so the callback does not depend on the loop's `warning`.
        const auto onButton = [&app = app, key = warning.checkKey](int index) {
            if (index == 1)
                silenceWarnings(app.tables, key);
        };
        app.platform.dialogs.showAlert({warning.checkKey, warning.message, {"OK", "不再顯示"}, onButton});
    }
}

void PaperListScreen::addTitleBar()
{
    addTopBar(app, "", centreX, view());
    add<Text>({.text = app.selection.select1, .x = centreX, .y = geometry.barMiddle(), .size = 16})
        .shrinkToFit({.width = 220, .times = 12});
    backBtn(
        app, [this] { app.goBack(); }, view());
    if (app.selection.select0 != bankCategory)
        addStatisticsIcon();
    else
        addBarButton(app, view(), {.label = "+", .size = 18, .onRelease = [this] { addBank(visit); }});
}

void PaperListScreen::addStatisticsIcon()
{
    // Without runs the icon is dimmed to 0.4 but still takes taps, which then show a notice. The
    // runs are looked up again at the tap.
    const auto showHistory = [this] {
        if (hasRuns(app.tables, app.selection))
            app.goTo(scene::statistics);
        else
            alert2(app, "目前沒有紀錄");
    };
    addBarButton(app, view(), {.onRelease = showHistory})
        .add<Image>({.name = "images/statisticsIcon.png",
                     .width = 20,
                     .height = 18 * k,
                     .alpha = hasRuns(app.tables, app.selection) ? 0.9 : 0.4});
}

// Returns the height that the button takes.
double PaperListScreen::addContinueButton()
{
    if (!isRunOffered(app.tables, app.selection))
        return 0;
    const auto continueRun = [this] {
        // Set before the scene changes; playRow sets it back to false for a new run.
        app.run.continueQuizMode = true;
        app.goTo(scene::quiz);
    };
    const QColor fill = withAlpha(theme.bar(), theme.pick(1.0, 0.8));
    return add<Button>({.label = "繼 續 測 驗",
                        .x = centreX,
                        .y = geometry.safeBottom(),
                        .width = contentWidth,
                        .height = std::min(44 * k, 44.0),
                        .anchor = anchor::bottom,
                        .fill = fill,
                        .pressedFill = withAlpha(fill, 0.6),
                        .size = 15,
                        .onRelease = continueRun})
        .height();
}

void PaperListScreen::addRows(double bottom)
{
    // The list of own banks leaves out randomRow, so a table index and a row number differ by
    // firstRow.
    const int firstRow = visit.listsOwnBanks() ? randomRow + 1 : randomRow;
    const int chosenRow = lastRow(app.tables, app.selection);
    const auto drawRow = [=, this](Group& group, int index) {
        group.emplace<PaperRow>(visit, firstRow + index, firstRow + index == chosenRow);
    };
    auto& table = add<TableView>({.top = geometry.barBottom() + k,
                                  .bottom = bottom,
                                  .rowCount = visit.list().rowCount() - firstRow,
                                  .rowHeight = PaperRow::heightAt(k),
                                  .pressedFill = theme.pressedRow(),
                                  .drawRow = drawRow,
                                  .onRowTap = [=, this](int index) { onPaperRowTouch(firstRow + index); }});

    // Leaves two rows in view above the chosen one. With firstRow 1 and chosen row 7 the table
    // scrolls to index 4, which is row 5.
    constexpr int rowsAboveChosen = 2;
    if (chosenRow > rowsAboveChosen && chosenRow < visit.list().rowCount())
        table.scrollToRow(chosenRow - rowsAboveChosen - firstRow, 10ms);
}

void PaperListScreen::onPaperRowTouch(int row)
{
    if (visit.paperListBusy)
        return;
    app.selection.select222 = row;
    visit.startRun(row);
}

void PaperListScreen::resumeOnDesktop()
{
    // Only an arrival from level0 resumes, so coming back from the quiz shows the list instead of
    // starting the run again.
    if (!app.isDesktop() || !app.LLLLL.select2 || app.platform.scenes.previous() != scene::level0)
        return;
    // A row already selected wins; the other value only fills in for zero.
    if (!app.selection.select222)
        app.selection.select222 = app.LLLLL.select2;
    visit.playRow(lastRow(app.tables, app.selection));
}

} // namespace vellinor
