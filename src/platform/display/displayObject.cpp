/*
 * Keeps display objects in step with their items in Qt's scene: the setters for place, scale,
 * rotation and opacity store the value and pass it on to the item, which Qt draws through the
 * object's paint. A new object joins its parent's members in the base constructor, so the group
 * owns it before the derived part is built. On removal the life token goes first, then the item
 * leaves the scene, then the object is handed over to be freed later.
 */
#include "platform/display/displayObject.h"

#include "platform/display/display.h"
#include "platform/widgets/scrollView.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>

#include <cmath>

namespace vellinor {

// The object's counterpart in Qt's scene, which orders, clips and repaints.
class DisplayObject::Item : public QGraphicsItem {
public:
    Item(const DisplayObject& object, QGraphicsItem* parent) : QGraphicsItem(parent), object(object)
    {
        setFlag(ItemHasNoContents);
    }

    void resize(const QRectF& newFrame, double newOverhang)
    {
        prepareGeometryChange();
        setFlag(ItemHasNoContents, false);
        frame = newFrame;
        overhang = newOverhang;
    }

    QRectF boundingRect() const override { return frame.adjusted(-overhang, -overhang, overhang, overhang); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        object.paint(*painter);
    }

    QRectF frame;

private:
    const DisplayObject& object;
    double overhang = 0;
};

// Under a removed parent the object starts out removed, with no life token, so remove and
// restacking do nothing.
DisplayObject::DisplayObject(Group& parent, double x, double y, double alpha)
    : display(parent.display), k(parent.k), owner(&parent),
      alive(parent.isRemoved() ? nullptr : std::make_shared<char>()),
      item(std::make_unique<Item>(*this, &parent.graphicsItem())), place(x, y), opacity(alpha)
{
    parent.members.emplace_back(this);
    // Siblings of equal z stack in the order they were added, so this one lands in front even
    // after others were brought forward.
    item->setZValue(parent.frontLevel);
    item->setPos(place);
    item->setOpacity(opacity);
}

DisplayObject::DisplayObject(Display& display)
    : display(display), k(display.aspectFactor()), alive(std::make_shared<char>()),
      item(std::make_unique<Item>(*this, nullptr))
{}

// Defined here, where Item is complete. A group's members go before its own item, so children's
// items are destroyed by their owners and not by Qt along with the parent item.
DisplayObject::~DisplayObject() = default;

void DisplayObject::moveTo(double x, double y)
{
    place = {x, y};
    item->setPos(place);
    display.placeNativeObjects();
}

QRectF DisplayObject::bounds() const
{
    return item->mapRectToParent(localBounds());
}

QRectF DisplayObject::screenBounds() const
{
    return item->mapRectToScene(localBounds());
}

void DisplayObject::setAlpha(double alpha)
{
    opacity = alpha;
    item->setOpacity(alpha);
    display.placeNativeObjects();
}

bool DisplayObject::isShown() const
{
    return alive && opacity > 0 && (!owner || owner->isShown());
}

void DisplayObject::setScale(double xScale, double yScale)
{
    scale = {xScale, yScale};
    applyTransform();
}

void DisplayObject::setRotation(double degrees)
{
    rotation = degrees;
    applyTransform();
}

void DisplayObject::applyTransform()
{
    QTransform transform;
    // The last factor meets a point first: y is divided by k to make the units square, the point
    // is turned, and y is stretched back. With k = 2, a quarter turn takes (1, 0) to (0, 2), which
    // is equally long on the screen.
    if (rotation != 0)
        transform.scale(1, k).rotate(rotation).scale(1, 1 / k);
    item->setTransform(transform.scale(scale.width(), scale.height()));
}

void DisplayObject::toFront()
{
    if (alive)
        owner->restack(*this, Group::End::front);
}

void DisplayObject::toBack()
{
    if (alive)
        owner->restack(*this, Group::End::back);
}

void DisplayObject::setOnTap(Action action)
{
    // Even an empty action installs a handler, and having one makes the object take touches. A
    // finger that slides off before lifting makes no tap.
    setOnTouch([this, action = std::move(action)](const Touch& touch) {
        if (action && touch.phase == Touch::Phase::ended && covers(touch.position))
            action();
    });
}

void DisplayObject::handDragsTo(ScrollView& view)
{
    outsideDragTarget = [handle = Handle(view)] { return handle.get(); };
}

TimerId DisplayObject::every(milliseconds interval, int times, Action action) const
{
    return display.scheduler.every(alive, interval, times, std::move(action));
}

void DisplayObject::cancel(TimerId timer) const
{
    display.scheduler.cancel(timer);
}

void DisplayObject::animate(const Transition& to)
{
    // Starts are taken now, not when the delay is over. A property without an end is read afresh
    // at each step, so changes from elsewhere hold: x from 10 to 30 is 20 at progress 0.5, while
    // an unset y keeps what it has.
    auto step = [this, to, from = place, fromAlpha = opacity, fromScale = scale,
                 fromRotation = rotation](double progress) {
        const auto between = [progress](double start, std::optional<double> end, double current) {
            return end ? std::lerp(start, *end, progress) : current;
        };
        moveTo(between(from.x(), to.x, x()), between(from.y(), to.y, y()));
        setAlpha(between(fromAlpha, to.alpha, opacity));
        // Set directly, since setScale applies rotation and scale in one transform.
        rotation = between(fromRotation, to.rotation, rotation);
        setScale(between(fromScale.width(), to.xScale, scale.width()),
                 between(fromScale.height(), to.yScale, scale.height()));
    };
    stopAnimation();
    animation = display.scheduler.tween(alive, to.delay, to.time, to.easing, std::move(step), to.onComplete);
}

void DisplayObject::remove()
{
    if (!alive)
        return;
    // Handles turn empty before the object leaves the tree. The scene then gives up the item,
    // which the object still owns.
    endLife();
    item->scene()->removeItem(item.get());
    display.dispose(owner->release(*this));
    // Still writes to this object, which works because disposal frees it only after the current
    // event.
    owner = nullptr;
}

void DisplayObject::moveInto(Group& group)
{
    if (!alive || group.isRemoved())
        return;
    // Qt repaints neither where the object was seen nor where it is seen now.
    const QRectF before = seenArea();
    group.members.push_back(owner->release(*this));
    owner = &group;
    item->setParentItem(&group.graphicsItem());
    item->setZValue(group.frontLevel);
    for (const QRectF& area : {before, seenArea()}) {
        if (!area.isEmpty())
            item->scene()->update(area);
    }
    display.placeNativeObjects();
}

// In the scene: where the object and all in it can paint, as far as the groups around it let them show.
QRectF DisplayObject::seenArea() const
{
    if (!isShown())
        return {};
    const auto clips = [](const QGraphicsItem& item) {
        return item.flags().testFlag(QGraphicsItem::ItemClipsChildrenToShape);
    };
    QRectF area = item->sceneBoundingRect();
    if (!clips(*item))
        area |= item->mapRectToScene(item->childrenBoundingRect());
    for (const QGraphicsItem* around = item->parentItem(); around; around = around->parentItem()) {
        if (clips(*around))
            area &= around->sceneBoundingRect();
    }
    return area;
}

DisplayObject* DisplayObject::touchTargetAt(QPointF point)
{
    return opacity > 0 && takesTouches() && covers(point) ? this : nullptr;
}

void DisplayObject::setSize(double width, double height, Anchor anchor, double overhang)
{
    // A width of 100 spans -50 to 50 with the centre anchor and -100 to 0 with the right one. The
    // overhang widens only what Qt repaints, not bounds or touches.
    item->resize({-anchor.x * width, -anchor.y * height, width, height}, overhang);
}

QRectF DisplayObject::ownRectangle() const
{
    return item->frame;
}

void DisplayObject::clipToBounds()
{
    item->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
}

void DisplayObject::repaint()
{
    item->update();
}

QRectF DisplayObject::screenArea() const
{
    return item->sceneTransform().inverted().mapRect(QRectF(0, 0, contentWidth, contentHeight));
}

void DisplayObject::touched(const Touch& touch)
{
    // A copy, because the handler may replace itself.
    if (const TouchHandler handler = touchHandler)
        handler(touch);
}

ScrollView* DisplayObject::dragTarget()
{
    if (outsideDragTarget)
        return outsideDragTarget();
    return owner ? static_cast<DisplayObject*>(owner)->dragTarget() : nullptr;
}

QGraphicsItem& DisplayObject::graphicsItem() const
{
    return *item;
}

} // namespace vellinor
