// What can be answered to a question, and what an answer is worth. Options count from 0, the field A.
#pragma once

#include "core/questions/questionRecord.h"

#include <variant>

namespace vellinor {

using ChosenOptions = std::vector<int>;

enum class RecallGrade { remembered = 1, forgotten = 2 };

// What the user has replied to one question; nothing while it is unanswered.
using QuestionReply = std::optional<std::variant<ChosenOptions, RecallGrade>>;

// Missed is a right option that was not chosen.
enum class OptionMark { none, right, wrong, missed };

bool isSingleChoice(const QuestionRecord& question);
bool isMultipleChoice(const QuestionRecord& question);

// It has a written answer and no key, so the users grade themselves.
bool isRecallQuestion(const QuestionRecord& question);

// Exactly the letters of the key: there is no partial credit.
bool isRightAnswer(const QuestionRecord& question, const ChosenOptions& chosen);

OptionMark markOfOption(const QuestionRecord& question, const ChosenOptions& chosen, int option);

// The reply that the key dictates, for the mode that shows the answers at once.
QuestionReply replyFromKey(const QuestionRecord& question);

} // namespace vellinor
