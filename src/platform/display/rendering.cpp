/*
 * Copies a rendering pixel for pixel when the painter neither scales nor turns it, and resamples
 * it smoothly otherwise.
 */
#include "platform/display/rendering.h"

namespace vellinor {

void drawRendering(QPainter& painter, QPointF corner, const QImage& rendering, QSizeF unit)
{
    const double ratio = painter.device()->devicePixelRatio();
    const QTransform toScreen = painter.worldTransform();
    const bool isScaledOrTurned = !qFuzzyCompare(toScreen.m11() * ratio, unit.width()) ||
                                  !qFuzzyCompare(toScreen.m22() * ratio, unit.height());
    if (isScaledOrTurned) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(
            QRectF(corner, QSizeF(rendering.width() / unit.width(), rendering.height() / unit.height())),
            rendering);
        return;
    }
    // Painting goes to bare device pixels, where the corner lands on a whole one: 10.3 at a ratio
    // of 1.5 is 15.45, drawn at 15. Between pixels the copy would blur.
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.drawImage((toScreen.map(corner) * ratio).toPoint(), rendering);
    painter.setWorldTransform(toScreen);
}

} // namespace vellinor
