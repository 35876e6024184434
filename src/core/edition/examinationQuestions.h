// The questions that come with the edition, decoded one group of papers at a time.
#pragma once

#include "core/base/sharedState.h"

#include <map>

namespace vellinor {

// From paper id to the paper's questions, in the paper's order.
using QuestionTable = std::map<QString, Questions>;

// All papers of the chosen entrance-exam category, or else of the subject at the chosen position, with their
// fixed corrections made. A paper whose file is missing or broken holds no questions.
QuestionTable examinationQuestions(const Directory& edition, const EditionConfig& config,
                                   const Selection& selection);

} // namespace vellinor
