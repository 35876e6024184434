// Turns the codes that the question data is typed with, such as "^2" and "&2", into the characters shown.
#pragma once

#include "core/questions/questionRecord.h"

namespace vellinor {

enum class MarkupTrim {
    noTrim,
    keepNewline, // drops the tabs, and one blank at each end
    full,        // also drops one line feed at the end
};

QString markupText(const QString& text, MarkupTrim trim);

// Marks up the case text, the question and the options A to F. A stacked fraction, "^^^1&&&2", stays one.
void applyMarkup(QuestionRecord& question);

} // namespace vellinor
