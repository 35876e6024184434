// A whole own bank as one text, which users write on a computer and paste into the bulk text mode.
#pragma once

#include "core/questions/questionRecord.h"

namespace vellinor {

QuestionKey ownQuestionKey(qint64 bankId, int position);

// Six lines per question. Only the question texts, options and answers have a place in it.
QString bankText(const Questions& bank);

// The questions of the text, up to the first that cannot be read, as the bank that replaces `oldBank`:
// it keeps the title, and the explanations of the questions that are still the same.
Questions parseBankText(const QString& text, qint64 bankId, const Questions& oldBank);

} // namespace vellinor
