// The text of an explanation, fitted to the order in which a run shows the options.
#pragma once

#include "core/run/optionOrder.h"

namespace vellinor {

// An explanation that holds a web address is offered but never opened.
bool isWebExplanation(const QuestionRecord& question);

// The authors' word for an explanation whose button stays out of sight.
bool isExplanationWithheld(const QuestionRecord& question);

// Every "(A)" names its option by the letter shown, and the lines that begin with one stand together in
// the order of their letters.
QString explanationForOrder(const QString& text, const OptionOrder& order);

} // namespace vellinor
