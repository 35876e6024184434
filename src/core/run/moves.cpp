#include "core/run/moves.h"

#include <cmath>

namespace vellinor {

int swipeStep(const SwipeAttempt& attempt)
{
    const QPointF moved = attempt.now - attempt.start;
    const bool beganAtEdge = attempt.start.x() < 20 || attempt.start.x() > 300;
    if (attempt.systemOwnsEdges && beganAtEdge)
        return 0;
    if (std::abs(moved.x()) <= 40 || std::abs(moved.y()) >= 20 || attempt.milliseconds >= 500)
        return 0;
    return moved.x() < 0 ? 1 : -1;
}

bool scrollsToTop(const Questions& set, int from, int to)
{
    const OptionalText& caseText = set.at(to - 1).QQ;
    const auto standsApartFrom = [&](int other) {
        return other != to && (!caseText || caseText != set.at(other - 1).QQ);
    };
    const int last = static_cast<int>(set.size());
    return caseText == QString() || standsApartFrom(from) ||
           (to == 1 && standsApartFrom(std::min(2, last))) ||
           (to == last && standsApartFrom(std::max(1, last - 1)));
}

} // namespace vellinor
