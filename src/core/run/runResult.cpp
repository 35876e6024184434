/*
 * Ends a run in the tables and in RunState, can take that end back, and words the score and the
 * time. beforeClosing() must be called ahead of closeRun(), because reopenRun() needs the star
 * values that closeRun() overwrites.
 */
#include "core/run/runResult.h"

#include "core/run/history.h"
#include "core/run/snapshot.h"

namespace vellinor {

RowStarsBefore closeRun(TableStore& tables, const Selection& selection, RunState& run, const QDateTime& now)
{
    run.continueQuizMode = false;
    std::vector<TableFile> files = droppedSnapshot();
    if (run.rightNum + run.wrongNum > 0) {
        const QString time = now.toString("yyyy-MM-dd HH:mm");
        files.push_back(
            historyWithRun(tables, selection, {selection.select2, run.rightNum, run.wrongNum, time}));
    }
    tables.hold(files);

    // A row without values counts as 0 of 100. With 12 stars before and 5 earned, 12 is returned
    // and the state goes on with 17.
    const RowStarsBefore stars{run.gameoverStarCount.value_or(0), run.gameoverStarCountAll.value_or(100)};
    run.gameoverStarCount = stars.count + run.addStar;
    run.gameoverStarCountAll = stars.maximum;
    return stars;
}

RunBeforeClosing beforeClosing(const RunState& run)
{
    return {.gameoverStarCount = run.gameoverStarCount, .gameoverStarCountAll = run.gameoverStarCountAll};
}

void reopenRun(RunState& run, const RunBeforeClosing& before)
{
    run.continueQuizMode = true;
    run.gameoverStarCount = before.gameoverStarCount;
    run.gameoverStarCountAll = before.gameoverStarCountAll;
}

QString scoreMessage(int score)
{
    if (score == 100)
        return "太棒了！";
    return score >= 85 ? "不錯喔！" : "繼續加油！";
}

QString runTimeText(qint64 seconds)
{
    // Minutes do not turn into hours: 125 seconds give 2:05 and 3700 give 61:40.
    return QString("測驗時間  %1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

} // namespace vellinor
