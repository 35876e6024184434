// Rectangles, circles and lines. Corner radii and stroke widths are measured along the horizontal
// and look the same all round, whatever the screen's shape.
#pragma once

#include "platform/display/color.h"
#include "platform/display/displayObject.h"

namespace vellinor {

// The corner radius that gives semicircular ends.
inline constexpr double pill = 1000;

class Rect : public DisplayObject {
public:
    struct Options {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        Anchor anchor;
        double cornerRadius = 0;
        QColor fill = transparent;
        QColor stroke = transparent;
        double strokeWidth = 1;
        double alpha = 1;
    };

    Rect(Group& parent, const Options& options);

    QColor fill() const { return look.fill; }
    void setFill(const QColor& fill);
    void resize(double width, double height);

protected:
    void paint(QPainter& painter) const override;

private:
    Options look;
};

class Circle : public Rect {
public:
    struct Options {
        double x = 0;
        double y = 0;
        double diameter = 0;
        QColor fill = transparent;
        double alpha = 1;
    };

    Circle(Group& parent, const Options& options);
};

// Horizontal or vertical.
class Line : public Rect {
public:
    struct Options {
        QPointF from;
        QPointF to;
        QColor color;
        double width = 1;
        double alpha = 1;
    };

    Line(Group& parent, const Options& options);
};

// Shows nothing, but makes the content of a scroll view reach down to y.
class Spacer : public DisplayObject {
public:
    struct Options {
        double y = 0;
    };

    Spacer(Group& parent, const Options& options);
};

} // namespace vellinor
