/*
 * Holds the children in drawing order, back to front, and passes touches, bounds, rendering and
 * the end of life down to them.
 */
#include "platform/display/group.h"

#include <QGraphicsItem>

#include <algorithm>

namespace vellinor {

Group::Group(Group& parent, const Options& options)
    : DisplayObject(parent, options.x, options.y, options.alpha)
{}

void Group::clear()
{
    // Children of a removed group count as removed too, and their remove does nothing, so without
    // the first check this loop would never end.
    while (!isRemoved() && !members.empty())
        members.back()->remove();
}

DisplayObject* Group::touchTargetAt(QPointF point)
{
    if (alpha() <= 0)
        return nullptr;
    for (auto child = members.rbegin(); child != members.rend(); ++child) {
        if (DisplayObject* target = (*child)->touchTargetAt(point))
            return target;
    }
    return DisplayObject::touchTargetAt(point);
}

void Group::renderAhead() const
{
    for (const auto& child : members)
        child->renderAhead();
}

QRectF Group::localBounds() const
{
    QRectF all;
    for (const auto& child : members)
        all |= child->bounds();
    return all;
}

bool Group::covers(QPointF point) const
{
    return std::ranges::any_of(members,
                               [&](const auto& child) { return child->alpha() > 0 && child->covers(point); });
}

void Group::endLife()
{
    DisplayObject::endLife();
    for (const auto& child : members)
        child->endLife();
}

std::unique_ptr<DisplayObject> Group::release(const DisplayObject& child)
{
    const auto found = std::ranges::find(members, &child, &std::unique_ptr<DisplayObject>::get);
    auto released = std::move(*found);
    members.erase(found);
    return released;
}

void Group::restack(DisplayObject& child, End end)
{
    // A step of its own, because erasing the child invalidates the iterators that insert takes.
    auto released = release(child);
    members.insert(end == End::front ? members.end() : members.begin(), std::move(released));
    // Levels only spread outward: two calls to the front give 1 and 2, one to the back gives -1,
    // so z order follows member order.
    child.graphicsItem().setZValue(end == End::front ? ++frontLevel : --backLevel);
}

} // namespace vellinor
