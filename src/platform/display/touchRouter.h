// Follows the one finger: picks the object that a touch belongs to, and hands a drag over to the
// scroll view that it should move.
#pragma once

#include "platform/display/displayObject.h"

namespace vellinor {

class TouchRouter {
public:
    void press(Group& root, QPointF point);
    void move(QPointF point);
    void release(QPointF point);

    // The object gets `cancelled`, and the rest of the touch goes nowhere.
    void cancel();

    static void turnWheel(Group& root, QPointF point, double distance);

private:
    void send(Touch::Phase phase);

    Handle<DisplayObject> target;
    QPointF start;
    QPointF position;
};

} // namespace vellinor
