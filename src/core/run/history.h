// The last finished runs of every subject, newest first.
#pragma once

#include "core/base/sharedState.h"
#include "core/store/tableStore.h"

namespace vellinor {

struct RunRecord {
    QString n; // label of the set
    int r = 0; // right answers
    int w = 0; // wrong answers
    QString t; // when it ended, as "2024-03-09 14:05"

    bool operator==(const RunRecord&) const = default;
};

// The percentage of right answers, rounded up; 0 when nothing was judged.
int runScore(int right, int wrong);

// The name under which the history lists a run.
QString runLabel(const RunRecord& run);

// These concern the selected subject of the selected category.
bool hasRuns(const TableStore& tables, const Selection& selection);
std::vector<RunRecord> listRuns(const TableStore& tables, const Selection& selection);
// False when nothing was saved.
void recordRun(TableStore& tables, const Selection& selection, const RunRecord& run);

// The history with the run added, for a step that saves it with other files.
TableFile historyWithRun(const TableStore& tables, const Selection& selection, const RunRecord& run);

// False when nothing was saved.
void clearRuns(TableStore& tables, const Selection& selection);

} // namespace vellinor
