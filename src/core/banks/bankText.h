// A whole own bank as one text, which users write on a computer and paste into the bulk text mode.
#pragma once

#include "core/questions/questionRecord.h"

namespace vellinor {

QuestionKey ownQuestionKey(qint64 bankId, int position);

// Six lines per question. Only the question texts, options and answers have a place in it.
QString bankText(const Questions& bank);

struct BankTextReading {
    Questions bank; // empty when the text is refused
    // Set when a character of the text would go into no field and is no part of the layout either, in
    // words for the user that name the question where the first one stands. Such a text must not replace
    // the bank, or what it holds there would be lost unsaid.
    std::optional<QString> unread;
};

// The questions of the text as the bank that replaces `oldBank`: it keeps the title, and the explanations
// of the questions that are still the same. Every character of the text goes into a field of a question,
// or is the layout around them (numbers, tags, blanks and line breaks), or the text is refused.
BankTextReading parseBankText(const QString& text, qint64 bankId, const Questions& oldBank);

} // namespace vellinor
