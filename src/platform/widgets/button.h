// A rectangle that reacts to a press, with a label or a picture if wanted. A transparent one is
// just a touch area. What is added to it is placed from its x and y, and fades with it.
#pragma once

#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"

namespace vellinor {

class Button : public Group {
public:
    struct Options {
        QString label;
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        Anchor anchor;
        double cornerRadius = 0;
        QColor fill = transparent;
        std::optional<QColor> pressedFill;
        QColor stroke = transparent;
        double strokeWidth = 1;
        QString image; // stretched over the whole button
        QString pressedImage;
        double size = 13;
        Font font = Font::regular;
        QColor labelColor = white;
        std::optional<QColor> pressedLabelColor;
        double alpha = 1;
        bool enabled = true; // a disabled button still keeps touches from what lies behind it
        Action onRelease;
        TouchHandler onTouch; // every phase; a lift outside the button comes as `cancelled`
    };

    Button(Group& parent, const Options& options);

    Rect& face() const { return *shape; }

    // Only for a button that was given one.
    Text& label() const { return *caption; }

    void setEnabled(bool enabled) { options.enabled = enabled; }
    void setFill(const QColor& fill);

protected:
    QRectF localBounds() const override { return shape->bounds(); }
    bool covers(QPointF point) const override { return screenBounds().contains(point); }
    bool takesTouches() const override { return true; }
    void touched(const Touch& touch) override;

private:
    void showPressed(bool pressed);

    Options options;
    Rect* shape;
    Image* picture = nullptr;
    Text* caption = nullptr;
};

} // namespace vellinor
