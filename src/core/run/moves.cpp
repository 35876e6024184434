/*
 * Interprets a swipe as a step through the run, and decides whether the question reached is shown
 * from its top.
 */
#include "core/run/moves.h"

#include <cmath>

namespace vellinor {

int swipeStep(const SwipeAttempt& attempt)
{
    const QPointF moved = attempt.now - attempt.start;
    const bool beganAtEdge = attempt.start.x() < 20 || attempt.start.x() > 300;
    if (attempt.systemOwnsEdges && beganAtEdge)
        return 0;
    // Moving 50 to the left and 5 down within 300 ms gives 1; a distance of exactly 40 gives 0.
    if (std::abs(moved.x()) <= 40 || std::abs(moved.y()) >= 20 || attempt.milliseconds >= 500)
        return 0;
    return moved.x() < 0 ? 1 : -1;
}

bool scrollsToTop(const Questions& set, int from, int to)
{
    const int last = static_cast<int>(set.size());
    const int step = to - from;
    const auto exists = [&](int position) { return position >= 1 && position <= last; };
    const OptionalText& caseText = set.at(to - 1).QQ;
    // A question without a case text stands apart from every other.
    const auto standsApartFrom = [&](int other) { return !caseText || caseText != set.at(other - 1).QQ; };
    // Only where the move could go on as far again is the question compared with the one it came from.
    const bool leftAnotherCase = step != 0 && to != 1 && exists(to + step) && standsApartFrom(from);
    return caseText == QString() || leftAnotherCase || (to == 1 && exists(2) && standsApartFrom(2)) ||
           (to == last && exists(last - 1) && standsApartFrom(last - 1));
}

} // namespace vellinor
