// The order in which the options of a question are shown.
#pragma once

#include "core/base/random.h"
#include "core/questions/questionRecord.h"

namespace vellinor {

// The options from top to bottom, each by its index in the record.
using OptionOrder = std::vector<int>;

// "(A)" for the option shown first, whichever that is.
QString shownLetter(int place);

OptionOrder paperOrder(const QuestionRecord& question);

// A last option that speaks of those above it stays last; one that names others keeps all in place.
OptionOrder shuffledOrder(const QuestionRecord& question, Random& random);

} // namespace vellinor
