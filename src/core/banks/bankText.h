// A whole own bank as one text, which users write on a computer and paste into the bulk text mode.
#pragma once

#include "core/questions/questionRecord.h"

namespace vellinor {

QuestionKey ownQuestionKey(qint64 bankId, int position);

// Six lines per question. Only the question texts, options and answers have a place in it.
QString bankText(const Questions& bank);

struct BankTextReading {
    Questions bank; // up to the first question that cannot be read
    // Set when the text goes on beyond that question, or is not blank and yields none, in words for the
    // user. Such a text must not replace the bank, or what it holds after the stop would be lost unsaid.
    std::optional<QString> unread;
};

// The questions of the text as the bank that replaces `oldBank`: it keeps the title, and the explanations
// of the questions that are still the same.
BankTextReading parseBankText(const QString& text, qint64 bankId, const Questions& oldBank);

} // namespace vellinor
