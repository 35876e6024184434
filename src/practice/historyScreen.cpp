/*
 * Shows the past runs of the current selection as a scrolling list, with a button to clear them.
 * build() puts up the bars and the list; the list reads the runs once and creates a PastRunRow for
 * each row that comes into view. Clearing goes through an alert and a save, and the list is taken
 * away only after the save has succeeded.
 */
#include "practice/historyScreen.h"

#include "core/run/history.h"
#include "lib/alert.h"
#include "lib/saving.h"
#include "lib/topBar.h"

namespace vellinor {
namespace {

// Fills a row of the list.
class PastRunRow : public View {
public:
    static constexpr double evenHeight = 54;

    PastRunRow(Group& parent, App& app, const RunRecord& run) : View(parent, app)
    {
        addLabelAndTime(run);
        addCount(200, "images/circled2.png", {85, 182, 224}, run.r);
        addCount(240, "images/wrong2.png", {236, 116, 126}, run.w);
        addPercentage(runScore(run.r, run.w));
        addDivider();
    }

private:
    void addLabelAndTime(const RunRecord& run)
    {
        add<Text>({.text = runLabel(run),
                   .x = 13.2,
                   .y = 0.3 * rowHeight,
                   .anchor = anchor::left,
                   .wrapWidth = 310,
                   .size = 15,
                   .color = theme.ink(0.88)});
        add<Text>({.text = run.t,
                   .x = 14,
                   .y = 0.75 * rowHeight,
                   .anchor = anchor::left,
                   .size = 11.5,
                   .color = grey(theme.pick(0.5, 0.62))});
    }

    void addCount(double x, const QString& icon, const QColor& tint, int count)
    {
        // The icon reaches 7 to each side of x, so the number starts 4 after it. For the first
        // column that is 211, which leaves 22 until the next icon begins at 233.
        add<Image>({.name = icon, .x = x, .y = rowHeight / 2, .width = 14, .tint = tint});
        add<Text>({.text = QString::number(count),
                   .x = x + 11,
                   .y = rowHeight / 2,
                   .anchor = anchor::left,
                   .size = 12,
                   .color = theme.ink(0.72)});
    }

    void addPercentage(int score)
    {
        // Anchored at its right, so that 5% and 100% end on the same edge.
        add<Text>({.text = QString::number(score) + '%',
                   .x = 316,
                   .y = rowHeight / 2,
                   .anchor = anchor::right,
                   .size = 14,
                   .font = Font::bold,
                   .color = theme.ink(0.8)});
    }

    // Just inside the row, so that the next row's highlight leaves it whole.
    void addDivider()
    {
        const double y = rowHeight - k / 2;
        add<Line>({.from = {0, y}, .to = {contentWidth, y}, .color = theme.divider()});
    }

    // Has to equal the rowHeight that addRunList() gives the table, or the texts and the divider
    // would miss their places in the row. As a member initializer it is set before the
    // constructor's body lays out the parts.
    const double rowHeight = evenHeight * k;
};

} // namespace

void HistoryScreen::build()
{
    addTopBar(app, "成績統計", centreX, view());
    addRunList();
    addBarButton(app, view(), {.label = "清除紀錄", .width = 70, .onRelease = [this] { confirmClear(); }});
    backBtn(
        app, [this] { app.goBack(); }, view());
}

void HistoryScreen::addRunList()
{
    const std::vector<RunRecord> runs = listRuns(app.tables, app.selection);
    // Rows are drawn long after this method has returned, so drawRow holds its own copy of the
    // runs. The row count comes from the same list, which keeps each index in range. With no runs,
    // no row is drawn. Without onRowTap, a tap only shows the highlight.
    runList = add<TableView>(
        {.top = geometry.barBottom(),
         .bottom = geometry.safeBottom(),
         .rowCount = static_cast<int>(runs.size()),
         .rowHeight = PastRunRow::evenHeight * k,
         .pressedFill = brightened(theme.accent(0.2), 0.8),
         .drawRow = [this, runs](Group& row, int index) { row.emplace<PastRunRow>(app, runs.at(index)); }});
}

void HistoryScreen::confirmClear()
{
    roundedAlert(app, "提示", "是否要清除紀錄 ?", view(), [this] {
        clearRuns(app.tables, app.selection);
        afterThisStep(app, view(), [this](bool isSaved) {
            // If saving failed, the list stays. It is removed as a whole because redrawRows()
            // would only draw the copied runs again, with the row count fixed when the table was
            // made.
            if (isSaved)
                runList.remove();
        });
    });
}

} // namespace vellinor
