/*
 * An order is a list of record indices: the paper order counts up from 0, and a shuffle starts
 * from it, with the wording of the last option deciding what may move.
 */
#include "core/run/optionOrder.h"

#include <numeric>

namespace vellinor {

QString shownLetter(int place)
{
    return QString("(%1)").arg(optionLetter(place));
}

OptionOrder paperOrder(const QuestionRecord& question)
{
    OptionOrder order(question.optionCount());
    std::iota(order.begin(), order.end(), 0);
    return order;
}

OptionOrder shuffledOrder(const QuestionRecord& question, Random& random)
{
    OptionOrder order = paperOrder(question);
    if (order.empty())
        return order;
    const int last = order.back();
    const QString& lastText = *question.options.at(last);
    if (lastText.contains(u"選項"))
        return order;

    const bool staysLast = lastText.contains(u"以上");
    // With four options, 0 to 2 are then shuffled and 3 is put back below them.
    if (staysLast)
        order.pop_back();
    shuffleTable(order, random);
    if (staysLast)
        order.push_back(last);
    return order;
}

} // namespace vellinor
