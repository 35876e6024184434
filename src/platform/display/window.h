// The Qt widgets behind the display, from back to front: the app's surface, the native objects, and
// the system's surface for alerts. It reports input in content units.
#pragma once

#include <QGraphicsView>

#include <functional>

namespace vellinor {

class Surface;

class Window : public QWidget {
public:
    struct Input {
        std::function<void(QPointF)> press;
        std::function<void(QPointF)> move;
        std::function<void(QPointF)> release;
        std::function<void(QPointF, double distance)> wheel;
        std::function<bool(const QKeyEvent&)> key; // true keeps the key from the focused widget
    };

    Window(QSize pixels, Input input);

    QGraphicsScene& appScene() const;
    QGraphicsScene& systemScene() const;
    void showSystemSurface(bool shown);

    void addNativeWidget(QWidget& widget);
    QRect toPixels(const QRectF& area) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Surface* addSurface();
    bool reportPointer(const QEvent& event) const;

    Input input;
    QTransform stretch;
    Surface* appSurface;
    Surface* systemSurface;
};

} // namespace vellinor
