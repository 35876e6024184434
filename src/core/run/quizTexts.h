// The texts that the quiz screen makes of a run and its questions.
#pragma once

#include "core/base/sharedState.h"

namespace vellinor {

// The authors see in the title how many questions of the set have an explanation.
QString runTitle(const Selection& selection, const Questions& set, bool countsExplanations);

QString questionIdText(const QuestionRecord& question, const Selection& selection);

// Its questions are laid out as words that can be looked up.
bool isEnglishSubject(const QString& subject);

// The authors steer the spacing with texts of nothing but a few blanks.
bool isBlanks(const OptionalText& text, int fewest, int most);
bool hasCaseText(const QuestionRecord& question);

// Whether "查詢問題" has anything to offer: the users' group, or a web search for the question's text.
bool canSearchFor(const QuestionRecord& question, bool hasUsersGroup);

// Brings `Q` into the form in which its layout draws it.
void settleQuestionText(QuestionRecord& question, bool isEnglish);

QString chineseQuestionText(const QuestionRecord& question);
QString englishQuestionText(const QuestionRecord& question);

struct StackedFraction {
    QString numerator;
    QString denominator;

    bool operator==(const StackedFraction&) const = default;
};

// An option written as "^^^1&&&4".
std::optional<StackedFraction> stackedFraction(const QString& option);

// One step larger (1) or smaller (-1), within the limits.
double steppedTextSize(double size, int direction);

} // namespace vellinor
