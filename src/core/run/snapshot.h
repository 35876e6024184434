// The files from which an unfinished run is continued. They change in one step, so whenever the app is
// killed they describe one run or none.
#pragma once

#include "core/base/sharedState.h"
#include "core/run/judging.h"
#include "core/run/optionOrder.h"
#include "core/store/tableStore.h"

namespace vellinor {

// What a run holds beside the state that it shares with other screens. The lists go by position.
struct AnswerSheet {
    int quizPosition = 1;
    std::vector<OptionOrder> optionSequence;
    std::vector<QuestionReply> repliedOptions;
};

// Whether the paper list of the selected subject offers to continue.
bool isRunOffered(const TableStore& tables, const Selection& selection);

// The set and its option orders stay as they are while a run goes on, and a move changes only the place.
enum class SnapshotScope { wholeRun, progress, place };

// Held by the tables until their next saveHeld(), which saves the files in one step.
void holdSnapshot(TableStore& tables, const Selection& selection, const RunState& run,
                  const AnswerSheet& sheet, SnapshotScope scope);

// Takes the run up where it was left, mending what is impossible, at the start position when the
// snapshot does not say where that was. Without a usable set it changes nothing.
std::optional<AnswerSheet> restoreSnapshot(const TableStore& tables, Selection& selection, RunState& run,
                                           int startPosition = 1);

// The files of the snapshot that a finished run empties. The set stays until the next run replaces it.
std::vector<TableFile> droppedSnapshot();

void dropSnapshot(TableStore& tables);

} // namespace vellinor
