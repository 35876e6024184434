// Pictures and lines of text are rendered once, in the screen's own pixels, and copied from then on.
#pragma once

#include <QPainter>

namespace vellinor {

// `unit` is how many of the rendering's pixels make a content unit, and `corner` where its top left goes.
void drawRendering(QPainter& painter, QPointF corner, const QImage& rendering, QSizeF unit);

} // namespace vellinor
