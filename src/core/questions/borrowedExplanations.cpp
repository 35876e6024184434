#include "core/questions/borrowedExplanations.h"

#include <QDebug>

#include <map>
#include <set>

namespace vellinor {
namespace {

// What twins have in common: the question, the options A to C and the answer, blanks aside.
using Likeness = std::tuple<QString, QString, QString, QString, OptionalText>;

using TwinIndex = std::map<Likeness, QuestionPicks>;

QString withoutSpaces(QString text)
{
    return text.remove(' ');
}

std::optional<Likeness> likenessOf(const QuestionRecord& question)
{
    if (!question.Q || question.optionCount() < 3)
        return std::nullopt;
    const auto option = [&](int index) { return withoutSpaces(*question.options.at(index)); };
    const QString text = withoutSpaces(*question.Q).remove('\n').remove(u'\u3000');
    return Likeness(text, option(0), option(1), option(2), question.R);
}

// Only a question with an explanation lends one, or a borrower, which may have one by the time that it is
// asked.
TwinIndex indexOf(const QuestionPicks& lenders, const QuestionPicks& borrowers)
{
    const std::set<const QuestionRecord*> borrowing(borrowers.begin(), borrowers.end());
    TwinIndex index;
    for (QuestionRecord* lender : lenders) {
        if (!hasText(lender->Link) && !borrowing.contains(lender))
            continue;
        if (auto likeness = likenessOf(*lender))
            index[std::move(*likeness)].push_back(lender);
    }
    return index;
}

void borrowFrom(const QuestionPicks& twins, QuestionRecord& borrower, QStringList& loans)
{
    for (const QuestionRecord* twin : twins) {
        if (!hasText(twin->Link) || twin->N == borrower.N)
            continue;
        borrower.Link = twin->Link;
        borrower.From = twin->N;
        loans << borrower.N + " - " + twin->N;
    }
}

} // namespace

void borrowExplanations(const QuestionPicks& borrowers, const QuestionPicks& lenders)
{
    TwinIndex twins = indexOf(lenders, borrowers);
    QStringList loans;
    for (QuestionRecord* borrower : borrowers) {
        if (const auto likeness = likenessOf(*borrower); likeness && hasText(borrower->Q))
            borrowFrom(twins[*likeness], *borrower, loans);
    }
    if (!loans.isEmpty())
        qInfo().noquote() << loans.join('\n');
}

} // namespace vellinor
