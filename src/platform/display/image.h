// A picture from a file. A missing or damaged file shows nothing.
#pragma once

#include "platform/display/color.h"
#include "platform/display/displayObject.h"

#include <QString>

namespace vellinor {

class Image : public DisplayObject {
public:
    struct Options {
        QString name; // "images/star1.png" for the app's own artwork; a full path for any other file
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0; // 0: whatever keeps the picture's proportions on the screen
        Anchor anchor;
        QColor tint = white; // multiplies the picture's colours
        bool greyscale = false;
        bool mirrored = false; // left to right
        bool flipped = false;  // upside down
        double alpha = 1;
    };

    Image(Group& parent, const Options& options);

    const QString& name() const { return look.name; }
    bool isGreyscale() const { return look.greyscale; }
    QColor tint() const { return look.tint; }
    void setName(const QString& name);
    void setTint(const QColor& tint);

    void renderAhead() const override;

protected:
    void paint(QPainter& painter) const override;

private:
    QSize pixelsFor(QSizeF unit) const;

    Options look;
};

} // namespace vellinor
