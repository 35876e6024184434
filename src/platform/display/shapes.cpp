/*
 * Draws rectangles, with circles and lines as rectangles of special proportions. Plain unturned
 * fills snap to whole pixels, while rounded, stroked or turned ones are drawn in units that k has
 * made square.
 */
#include "platform/display/shapes.h"

#include "platform/display/group.h"

#include <QPainter>

#include <cmath>

namespace vellinor {
namespace {

// On whole pixels, neighbours meet without a seam and a hairline is sharp and never vanishes.
void fillWholePixels(QPainter& painter, const QRectF& rect, const QColor& fill)
{
    const double ratio = painter.device()->devicePixelRatio();
    const QRectF area = painter.worldTransform().mapRect(rect);
    const auto span = [ratio](double from, double length) {
        const double start = std::round(from * ratio);
        // A thin length is rounded by itself, so it is equally thick wherever it lies: 1.2 from
        // 10.4 gives 1 pixel, though its ends would round to 10 and 12. Longer ones round both
        // ends, so that neighbours share an edge.
        const bool isThin = length * ratio < 4;
        const double pixels =
            isThin ? std::round(length * ratio) : std::round((from + length) * ratio) - start;
        return std::pair(start / ratio, std::max(pixels, 1.0) / ratio);
    };
    const auto [x, width] = span(area.x(), area.width());
    const auto [y, height] = span(area.y(), area.height());
    // The area is already mapped, so the transform must not apply again.
    painter.setWorldTransform({});
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(x, y, width, height), fill);
}

Rect::Options rectOf(const Line::Options& line, double k)
{
    const QRectF span = QRectF(line.from, line.to).normalized();
    const bool isHorizontal = span.width() >= span.height();
    return {.x = span.center().x(),
            .y = span.center().y(),
            .width = isHorizontal ? span.width() : line.width,
            .height = isHorizontal ? line.width * k : span.height(),
            .fill = line.color,
            .alpha = line.alpha};
}

} // namespace

Rect::Rect(Group& parent, const Options& options)
    : DisplayObject(parent, options.x, options.y, options.alpha), look(options)
{
    resize(look.width, look.height);
}

void Rect::setFill(const QColor& fill)
{
    if (std::exchange(look.fill, fill) != fill)
        repaint();
}

void Rect::resize(double width, double height)
{
    setSize(width, height, look.anchor, look.strokeWidth);
}

void Rect::paint(QPainter& painter) const
{
    const QRectF rect = localBounds();
    const bool hasStroke = look.stroke.alpha() > 0;
    if (rect.isEmpty() || (look.fill.alpha() == 0 && !hasStroke))
        return;
    if (look.cornerRadius == 0 && !hasStroke && !painter.worldTransform().isRotating()) {
        fillWholePixels(painter, rect, look.fill);
        return;
    }

    // Dividing y by k and scaling the painter back keeps corners circular and strokes even. The
    // radius stops at half the shorter side.
    const QRectF unstretched(rect.x(), rect.y() / k, rect.width(), rect.height() / k);
    const double radius = std::min({look.cornerRadius, unstretched.width() / 2, unstretched.height() / 2});
    painter.scale(1, k);
    painter.setPen(hasStroke ? QPen(look.stroke, look.strokeWidth) : QPen(Qt::NoPen));
    painter.setBrush(look.fill.alpha() > 0 ? QBrush(look.fill) : QBrush());
    painter.drawRoundedRect(unstretched, radius, radius);
}

Circle::Circle(Group& parent, const Options& options)
    : Rect(parent, {.x = options.x,
                    .y = options.y,
                    .width = options.diameter,
                    .height = options.diameter * parent.k,
                    .cornerRadius = pill,
                    .fill = options.fill,
                    .alpha = options.alpha})
{}

Line::Line(Group& parent, const Options& options) : Rect(parent, rectOf(options, parent.k)) {}

Spacer::Spacer(Group& parent, const Options& options) : DisplayObject(parent, 0, options.y)
{
    // Paints nothing, but its bottom edge at y stretches the group's bounds down to there.
    setSize(1, 1, anchor::bottom);
}

} // namespace vellinor
