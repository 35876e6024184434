/*
 * Judges replies against the key R, a string of option letters. A missing key reads as empty, and
 * the key's length tells single from multiple choice. Marks, judging and the dictated reply all
 * turn letters into options counted from 0.
 */
#include "core/run/judging.h"

#include "core/base/text.h"

#include <algorithm>

namespace vellinor {
namespace {

QString keyOf(const QuestionRecord& question)
{
    return question.R.value_or(QString());
}

qsizetype timesInKey(const QuestionRecord& question, int option)
{
    return keyOf(question).count(optionLetter(option));
}

} // namespace

bool isSingleChoice(const QuestionRecord& question)
{
    return byteLength(keyOf(question)) == 1;
}

bool isMultipleChoice(const QuestionRecord& question)
{
    return byteLength(keyOf(question)) > 1;
}

bool isRecallQuestion(const QuestionRecord& question)
{
    return hasText(question.RR) && !hasText(question.R);
}

bool isRightAnswer(const QuestionRecord& question, const ChosenOptions& chosen)
{
    // Equal length and no letter outside the key make the sets equal, provided that chosen names
    // no option twice. For the key "AC", {0, 2} is right, while {0} and {0, 1} are not.
    return !chosen.empty() && std::ssize(chosen) == byteLength(keyOf(question)) &&
           std::ranges::all_of(chosen, [&](int option) { return timesInKey(question, option) > 0; });
}

OptionMark markOfOption(const QuestionRecord& question, const ChosenOptions& chosen, int option)
{
    if (std::ranges::count(chosen, option) > 0)
        return timesInKey(question, option) == 1 ? OptionMark::right : OptionMark::wrong;
    // Nothing shows as missed until something is chosen.
    return !chosen.empty() && timesInKey(question, option) > 0 ? OptionMark::missed : OptionMark::none;
}

QuestionReply replyFromKey(const QuestionRecord& question)
{
    ChosenOptions chosen;
    for (const QChar letter : keyOf(question)) {
        if (letter >= 'A' && letter <= 'F')
            chosen.push_back(letter.unicode() - 'A');
    }
    // A question without a key stays unanswered. A longer key without letters from A to F gives an
    // empty choice, which counts as a reply.
    if (chosen.empty() && !isMultipleChoice(question))
        return std::nullopt;
    return chosen;
}

} // namespace vellinor
