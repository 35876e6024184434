/*
 * Shows a picture by asking the cache for a rendering at the pixel size it needs and copying that
 * to the screen.
 */
#include "platform/display/image.h"

#include "platform/display/display.h"
#include "platform/display/pictureCache.h"
#include "platform/display/rendering.h"

#include <QtMath>

namespace vellinor {

Image::Image(Group& parent, const Options& options)
    : DisplayObject(parent, options.x, options.y, options.alpha), look(options)
{
    if (look.height == 0) {
        const QSize pixels = display.pictureSize(look.name).value_or(QSize(1, 1));
        // With width 100, k 0.5 and a picture of 200 by 100 pixels this is 25. A missing picture
        // counts as square.
        look.height = look.width * k * pixels.height() / pixels.width();
    }
    setSize(look.width, look.height, look.anchor, 1);
}

void Image::setName(const QString& name)
{
    // The size stays that of the first picture.
    look.name = name;
    repaint();
}

void Image::setTint(const QColor& tint)
{
    look.tint = tint;
    repaint();
}

void Image::renderAhead() const
{
    if (ownRectangle().intersects(screenArea()))
        display.pictures().rendered(look, pixelsFor(display.pixelsPerUnit() * display.pixelRatio()));
}

void Image::paint(QPainter& painter) const
{
    const QSizeF unit = display.pixelsPerUnit() * painter.device()->devicePixelRatio();
    drawRendering(painter, localBounds().topLeft(), display.pictures().rendered(look, pixelsFor(unit)), unit);
}

QSize Image::pixelsFor(QSizeF unit) const
{
    // Rounds up, but 0.01 of slack keeps 15.000001 at 15 instead of 16.
    return {qCeil(look.width * unit.width() - 0.01), qCeil(look.height * unit.height() - 0.01)};
}

} // namespace vellinor
