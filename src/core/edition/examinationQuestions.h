// The questions that come with the edition, decoded one group of papers at a time.
#pragma once

#include "core/base/sharedState.h"
#include "core/store/tableStore.h"

#include <map>

namespace vellinor {

// From paper id to the paper's questions, in the paper's order.
using QuestionTable = std::map<QString, Questions>;

// All papers of the chosen entrance-exam category, or else of the subject at the chosen position, with their
// fixed corrections made. A paper whose file is missing or broken holds no questions.
QuestionTable examinationQuestions(const Directory& edition, const EditionConfig& config,
                                   const Selection& selection);

// Imports from their texts the papers of the chosen subject that hold no questions. Entrance exams have none.
void importMissingPapers(QuestionTable& table, const Directory& edition, const EditionConfig& config,
                         const Selection& selection, TableStore& tables);

} // namespace vellinor
