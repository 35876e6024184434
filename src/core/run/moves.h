// Getting from one question of a run to another. Positions count from 1.
#pragma once

#include "core/questions/questionRecord.h"

#include <QPointF>

namespace vellinor {

struct SwipeAttempt {
    QPointF start;
    QPointF now;
    qint64 milliseconds = 0;
    bool systemOwnsEdges = false;
};

// 1 for a swipe to the next question, -1 for one to the previous, 0 for any other movement.
int swipeStep(const SwipeAttempt& attempt);

// Readers keep their place between questions that share a case text. A move is compared with where it
// came from only where it could go on as far again; the first and the last question with their neighbour.
bool scrollsToTop(const Questions& set, int from, int to);

} // namespace vellinor
