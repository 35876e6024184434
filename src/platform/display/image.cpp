#include "platform/display/image.h"

#include "platform/display/display.h"
#include "platform/display/pictureCache.h"

#include <QPainter>

#include <cmath>

namespace vellinor {

Image::Image(Group& parent, const Options& options)
    : DisplayObject(parent, options.x, options.y, options.alpha), look(options)
{
    if (look.height == 0) {
        const QSize pixels = display.pictureSize(look.name).value_or(QSize(1, 1));
        look.height = look.width * k * pixels.height() / pixels.width();
    }
    setSize(look.width, look.height, look.anchor, 1);
}

void Image::setName(const QString& name)
{
    look.name = name;
    repaint();
}

void Image::setTint(const QColor& tint)
{
    look.tint = tint;
    repaint();
}

void Image::paint(QPainter& painter) const
{
    const double ratio = painter.device()->devicePixelRatio();
    const QSizeF unit = display.pixelsPerUnit();
    const QSize pixels(static_cast<int>(std::ceil(look.width * unit.width() * ratio - 0.01)),
                       static_cast<int>(std::ceil(look.height * unit.height() * ratio - 0.01)));
    const QImage picture = display.pictures().rendered(look, pixels);

    // Unless it is scaled or turned just now, the picture is copied pixel for pixel.
    const QTransform toScreen = painter.worldTransform();
    if (qFuzzyCompare(toScreen.m11(), unit.width()) && qFuzzyCompare(toScreen.m22(), unit.height())) {
        const QPoint corner = (toScreen.map(localBounds().topLeft()) * ratio).toPoint();
        painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        painter.drawImage(corner, picture);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(localBounds(), picture);
    }
}

} // namespace vellinor
