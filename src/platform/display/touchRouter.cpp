/*
 * Gives a touch one target at a time, from began to ended or cancelled. press chooses it, move may
 * pass the touch on to a scroll view, and send reports each phase with the current and the first
 * position. Without a target, send does nothing.
 */
#include "platform/display/touchRouter.h"

#include "platform/widgets/scrollView.h"

namespace vellinor {

void TouchRouter::press(Group& root, QPointF point)
{
    cancel();
    start = position = point;
    DisplayObject* touched = root.touchTargetAt(point);
    if (!touched)
        return;

    // A finger put on a list in flight means to stop it, not to press what happens to pass by.
    ScrollView* view = touched->dragTarget();
    target = view && view->isCoasting() ? *view : *touched;
    send(Touch::Phase::began);
}

void TouchRouter::move(QPointF point)
{
    position = point;
    ScrollView* view = target ? target->dragTarget() : nullptr;
    if (view && view != target.get() && view->claimsDrag(position - start)) {
        // The old target must hear of its end before the view replaces it. The view still gets the
        // first press as its start.
        cancel();
        target = *view;
        send(Touch::Phase::began);
    }
    send(Touch::Phase::moved);
}

void TouchRouter::release(QPointF point)
{
    position = point;
    send(Touch::Phase::ended);
}

void TouchRouter::cancel()
{
    send(Touch::Phase::cancelled);
}

void TouchRouter::turnWheel(Group& root, QPointF point, double distance)
{
    DisplayObject* touched = root.touchTargetAt(point);
    if (ScrollView* view = touched ? touched->dragTarget() : nullptr)
        view->turnWheel(distance);
}

void TouchRouter::send(Touch::Phase phase)
{
    // On the last phase target is emptied before the call, so a handler that cancels again sends
    // nothing.
    const bool isLast = phase == Touch::Phase::ended || phase == Touch::Phase::cancelled;
    if (const auto receiver = isLast ? std::exchange(target, {}) : target)
        receiver->touched({phase, position, start});
}

} // namespace vellinor
