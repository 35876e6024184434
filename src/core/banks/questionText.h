// One question of an own bank as one text: what the quick edit shows, and what a bank's text is made of.
#pragma once

#include "core/questions/questionRecord.h"

namespace vellinor {

inline constexpr int bankOptionCount = 4;

// "(A)" for option 0.
QString optionTag(int index);

inline constexpr QStringView answerTag = u"(R)";

// The question, then a line for each option and one for the answer, each after its tag.
QString questionText(const QuestionRecord& question);

// The question with its text, options and answer taken from such a text. A part whose tags are missing or
// out of order is empty.
QuestionRecord withQuestionText(QuestionRecord question, QString text);

// The first of the letters A to D that the text holds as a letter of any case, in full width or as a digit.
// A text with none of them stays as it is.
QString normalisedAnswer(const QString& text);

} // namespace vellinor
