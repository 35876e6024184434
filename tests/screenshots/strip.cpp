/*
 * Shrinks the screenshots to one width and paints them from left to right, moving the painter on
 * by a picture and a gap after each. The first picture, once shrunk, sets the height of the strip,
 * so there must be at least one.
 */
#include "screenshots/strip.h"

#include <QPainter>

namespace vellinor {
namespace {

constexpr int pictureWidth = 300;
constexpr int gap = 24;
constexpr int cornerRadius = 28;

// The outline keeps a white or a dark screen apart from a page of the same colour.
void drawRounded(QPainter& painter, const QImage& picture)
{
    painter.setBrush(picture);
    painter.setPen(QColor(160, 160, 168));
    // Half a pixel inward, so that the outline, one pixel wide, lies wholly on the picture.
    painter.drawRoundedRect(QRectF(picture.rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius,
                            cornerRadius);
}

} // namespace

QImage stripOf(const std::vector<QImage>& pictures)
{
    const auto shrunk = [](const QImage& picture) {
        return picture.scaledToWidth(pictureWidth, Qt::SmoothTransformation);
    };
    // No gap follows the last: three pictures make 3 * 324 - 24 = 948.
    const int width = static_cast<int>(pictures.size()) * (pictureWidth + gap) - gap;
    QImage strip(width, shrunk(pictures.front()).height(), QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);

    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const QImage& picture : pictures) {
        drawRounded(painter, shrunk(picture));
        painter.translate(pictureWidth + gap, 0);
    }
    painter.end();
    return strip;
}

} // namespace vellinor
