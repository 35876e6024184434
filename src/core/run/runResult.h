// The end of a run: what it leaves behind, and the words in which the result screen tells it.
#pragma once

#include "core/base/sharedState.h"
#include "core/store/tableStore.h"

#include <QDateTime>

namespace vellinor {

// The stars of the paper row as they stood before the run, and the most that it can hold.
struct RowStarsBefore {
    int count = 0;
    int maximum = 0;
};

// Drops the snapshot and records the run if anything was judged, held by the tables to be saved in one
// step (TableStore::saveHeld), and adds the run's stars to those of its row.
RowStarsBefore closeRun(TableStore& tables, const Selection& selection, RunState& run, const QDateTime& now);

// What closeRun changes of a run besides its mode, as it was before.
struct RunBeforeClosing {
    std::optional<int> gameoverStarCount;
    std::optional<int> gameoverStarCountAll;
};
RunBeforeClosing beforeClosing(const RunState& run);

// Takes back closeRun once the step that stores the end has failed: the run goes on from its snapshot,
// which that step did not drop, with its row's stars as they were.
void reopenRun(RunState& run, const RunBeforeClosing& before);

QString scoreMessage(int score);
QString runTimeText(qint64 seconds);

} // namespace vellinor
