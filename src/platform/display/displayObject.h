// Whatever is on the screen: its place, its opacity, its touches, its timers and its end.
// Positions and sizes are content units, in the coordinates of the parent group.
#pragma once

#include "platform/device.h"
#include "platform/scheduler.h"

#include <QRectF>

class QGraphicsItem;
class QPainter;

namespace vellinor {

class Display;
class Group;
class ScrollView;

// Which point of an object its x and y place, as fractions of its width and height.
struct Anchor {
    double x = 0.5;
    double y = 0.5;
};

namespace anchor {

inline constexpr Anchor centre{0.5, 0.5};
inline constexpr Anchor left{0, 0.5};
inline constexpr Anchor right{1, 0.5};
inline constexpr Anchor top{0.5, 0};
inline constexpr Anchor bottom{0.5, 1};
inline constexpr Anchor topLeft{0, 0};

} // namespace anchor

// The object on which a touch begins gets all of it, up to `ended`, or up to `cancelled` when a
// scroll view takes it over. Positions are on the screen.
struct Touch {
    enum class Phase { began, moved, ended, cancelled };

    Phase phase = Phase::began;
    QPointF position;
    QPointF start;
};

using TouchHandler = std::function<void(const Touch&)>;

// Where an animation leads; what is left out stays as it is.
struct Transition {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> alpha;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    milliseconds delay = 0ms;
    milliseconds time = 0ms;
    Easing easing = Easing::linear;
    Action onComplete;
};

class DisplayObject {
public:
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    double x() const { return place.x(); }
    double y() const { return place.y(); }
    void moveTo(double x, double y);
    void setX(double x) { moveTo(x, y()); }
    void setY(double y) { moveTo(x(), y); }

    QRectF bounds() const;
    double width() const { return bounds().width(); }
    double height() const { return bounds().height(); }
    double left() const { return bounds().left(); }
    double right() const { return bounds().right(); }
    double top() const { return bounds().top(); }
    double bottom() const { return bounds().bottom(); }
    QRectF screenBounds() const;

    // At 0 the object and all in it are hidden and take no touches.
    double alpha() const { return opacity; }
    void setAlpha(double alpha);
    bool isShown() const;

    // Both act around the object's x and y. Rotation is in degrees, clockwise and rigid on the screen.
    double xScale() const { return scale.width(); }
    void setScale(double xScale, double yScale);
    void setRotation(double degrees);

    void toFront();
    void toBack();

    // An object with a handler takes the touches that begin on it; others let them through.
    void setOnTouch(TouchHandler handler) { touchHandler = std::move(handler); }

    // Takes every touch, and calls the action, if any, when one ends on the object.
    void setOnTap(Action action);
    void swallowTouches() { setOnTap({}); }

    // A drag that begins on an object inside a scroll view goes over to that view by itself.
    // This does the same for an object outside it.
    void handDragsTo(ScrollView& view);

    // Timers and the animation end with the object. A new animation replaces the running one.
    TimerId after(milliseconds delay, Action action) const { return every(delay, 1, std::move(action)); }
    TimerId every(milliseconds interval, int times, Action action) const;
    void cancel(TimerId timer) const;
    void animate(const Transition& to);
    void stopAnimation() { cancel(animation); }

    // Takes the object off the screen at once. It is freed after the current event, so a handler
    // may remove the very object that called it.
    void remove();
    bool isRemoved() const { return !alive; }
    Life life() const { return alive; }

    Group* parent() const { return owner; }

    // Takes the object, with all in it, out of its group and puts it in front of those in that one.
    void moveInto(Group& group);

    // Draws now, into what its paint copies from, whatever of the object and all in it would be on the
    // screen if it were shown where it stands; its paint then only copies. Also while it is hidden.
    virtual void renderAhead() const {}

    // The topmost object within this one that takes a touch at that point of the screen.
    virtual DisplayObject* touchTargetAt(QPointF point);

    Display& display;

    // The aspect factor: a height of n * k looks as long as a width of n.
    const double k;

protected:
    DisplayObject(Group& parent, double x, double y, double alpha = 1);
    explicit DisplayObject(Display& display);

    // The object's own rectangle, around its origin, and how far its paint may reach beyond it.
    void setSize(double width, double height, Anchor anchor, double overhang = 0);
    QRectF ownRectangle() const;
    virtual QRectF localBounds() const { return ownRectangle(); }
    void clipToBounds();
    void repaint();

    // The screen, in the object's own coordinates.
    QRectF screenArea() const;
    virtual void paint(QPainter&) const {}

    virtual bool covers(QPointF point) const { return screenBounds().contains(point); }
    virtual bool takesTouches() const { return bool(touchHandler); }
    virtual void touched(const Touch& touch);
    virtual ScrollView* dragTarget();
    virtual void endLife() { alive.reset(); }

private:
    friend class Group;
    friend class TouchRouter;
    friend class Display;
    class Item;

    QGraphicsItem& graphicsItem() const;
    void applyTransform();
    QRectF seenArea() const;

    Group* owner = nullptr;
    std::shared_ptr<const void> alive;
    std::unique_ptr<Item> item;
    QPointF place;
    QSizeF scale{1, 1};
    double rotation = 0;
    double opacity = 1;
    TimerId animation = TimerId::none;
    TouchHandler touchHandler;
    std::function<ScrollView*()> outsideDragTarget;
};

// Points at a display object until that is removed, alone or with its group; then it is empty.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T& object) : object(&object), life(object.life()) {}

    T* get() const { return life.expired() ? nullptr : object; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Removes the object if it is still there.
    void remove() const
    {
        if (T* present = get())
            present->remove();
    }

private:
    T* object = nullptr;
    Life life;
};

} // namespace vellinor
