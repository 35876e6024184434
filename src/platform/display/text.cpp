/*
 * Lays text out at a fixed size of 64 and paints each line from an image kept for it. A new text
 * makes a new layout, a new size breaks the existing one again, and a new colour only drops the
 * images. Multiplying by the zoom, look.size / 64, turns layout units into content units. Both
 * renderAhead and paint call keepRenderingsAt before renderLine, so no image made for another
 * pixel scale is used. layOut gives renderedLines one slot a line, so it must follow each change
 * of text or size.
 */
#include "platform/display/text.h"

#include "platform/display/display.h"
#include "platform/display/rendering.h"

#include <QTextLayout>
#include <QtMath>

namespace vellinor {
namespace {

// Qt's pixel sizes are whole numbers. So text is laid out large and unhinted, and scaled when painted.
constexpr int layoutSize = 64;
constexpr double lineHeight = 1.3 * layoutSize;

// Puts the square of a Chinese character, which reaches 0.88 above its baseline, in the line's middle.
constexpr double baseline = lineHeight / 2 + 0.38 * layoutSize;

constexpr double overhang = 0.2 * layoutSize;
constexpr double unlimited = 1'000'000;

constexpr auto symbolFamily = "DejaVu Sans";

// The Chinese face has only these of the superscripts, and sets them higher than the others stand.
QList<QTextLayout::FormatRange> levelledSuperscripts(const QString& text)
{
    QList<QTextLayout::FormatRange> ranges;
    for (int index = 0; index < text.size(); ++index) {
        if (!QStringView(u"¹²³⁴").contains(text[index]))
            continue;
        ranges.append({.start = index, .length = 1});
        ranges.last().format.setFontFamilies({symbolFamily});
    }
    return ranges;
}

std::unique_ptr<QTextLayout> newLayout(QString text, Font font, bool wraps)
{
    // Done before the superscripts are looked up, because their ranges count characters in the
    // text that the layout holds, and dropping a '\r' shifts those after it. Qt breaks a layout's
    // line at the line separator.
    text.remove('\r').replace('\n', QChar::LineSeparator);
    auto layout = std::make_unique<QTextLayout>(text, fontOf(font, layoutSize));
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(Qt::LeftToRight);
    option.setUseDesignMetrics(true);
    option.setWrapMode(wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    option.setFlags(wraps ? QTextOption::Flags() : QTextOption::IncludeTrailingSpaces);
    layout->setTextOption(option);
    layout->setFormats(levelledSuperscripts(text));
    layout->setCacheEnabled(true);
    return layout;
}

// Returns the width of the widest line.
double breakLines(QTextLayout& layout, double lineWidth)
{
    double widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return widest;
}

// With room for the glyphs that reach beyond their line.
QRectF inkOf(const QTextLine& line)
{
    // layOut puts the baseline at index * 83.2 + 65.92, so taking 65.92 off again gives the top of
    // the line's band, whatever the ascent of its fonts.
    return QRectF(line.x(), line.y() + line.ascent() - baseline, line.naturalTextWidth(), lineHeight)
        .adjusted(-overhang, -overhang / 2, overhang, overhang / 2);
}

// Blending glyphs with the screen at every frame would take four times as long as copying this.
QImage rendered(const QTextLine& line, double zoom, const QColor& color)
{
    constexpr double widestPixels = 16'000;
    const QRectF ink = inkOf(line);
    // Size 16 at 3 pixels to a unit gives a zoom of 0.75, so ink 1000 layout units wide takes 750
    // pixels. Beyond 16,000 pixels the right end of the line is cut off.
    QImage rendering(qCeil(std::min(ink.width() * zoom, widestPixels)), qCeil(ink.height() * zoom),
                     QImage::Format_ARGB32_Premultiplied);
    rendering.fill(Qt::transparent);
    QPainter painter(&rendering);
    painter.scale(zoom, zoom);
    painter.setPen(color);
    line.draw(&painter, -ink.topLeft());
    return rendering;
}

} // namespace

QFont fontOf(Font font, int pixelSize)
{
    // Named outright, because the system's fallback draws the Japanese forms of some characters.
    QStringList families{"Noto Sans CJK TC", symbolFamily, "Noto Color Emoji"};
    if (font == Font::timesBold || font == Font::timesItalic)
        families.prepend("Liberation Serif");

    QFont face(families);
    face.setPixelSize(pixelSize);
    face.setBold(font == Font::bold || font == Font::timesBold);
    face.setItalic(font == Font::timesItalic);
    face.setHintingPreference(QFont::PreferNoHinting);
    face.setStyleStrategy(QFont::NoSubpixelAntialias);
    return face;
}

Text::Text(Group& parent, const Options& options)
    : DisplayObject(parent, options.x, options.y, options.alpha), look(options)
{
    setText(options.text);
}

Text::~Text() = default;

void Text::setText(const QString& text)
{
    look.text = text;
    layout = newLayout(text, look.font, look.wrapWidth > 0);
    layOut();
}

void Text::setFontSize(double size)
{
    look.size = size;
    layOut();
}

void Text::setColor(const QColor& color)
{
    look.color = color;
    // The slots stay, and their null images make renderLine draw the lines anew in this colour.
    std::ranges::fill(renderedLines, QImage());
    repaint();
}

Text& Text::shrinkToFit(const Fit& fit)
{
    // Each round lays out again, so the next check sees the new size. With the default step and
    // times, 16 goes down to 6 at the lowest, even if the text still does not fit. A wrapped text
    // is given its wrapWidth at every size, so shrinking lowers only its height.
    for (int round = 0; round < fit.times && (width() > fit.width || height() > fit.height); ++round)
        setFontSize(size() - fit.step);
    return *this;
}

double Text::measure(const QString& text, double size, Font font)
{
    return breakLines(*newLayout(text, font, false), unlimited) * size / layoutSize;
}

void Text::layOut()
{
    const double zoom = look.size / layoutSize;
    const bool wraps = look.wrapWidth > 0;
    // The wrap width goes into layout units: 200 at size 16 is 800. That number changes with the
    // size, hence the new breaking.
    const double widest = breakLines(*layout, wraps ? look.wrapWidth / zoom : unlimited);
    const double blockWidth = wraps ? look.wrapWidth / zoom : widest;

    for (int index = 0; index < layout->lineCount(); ++index) {
        QTextLine line = layout->lineAt(index);
        const double indent = look.align == Align::centre ? (blockWidth - line.naturalTextWidth()) / 2 : 0;
        // Fonts differ in ascent, so each line is placed by its baseline, which keeps the
        // baselines 83.2 apart.
        line.setPosition({indent, index * lineHeight + baseline - line.ascent()});
    }
    setSize(wraps ? look.wrapWidth : widest * zoom, layout->lineCount() * lineHeight * zoom * k, look.anchor,
            overhang * zoom);
    renderedLines.assign(layout->lineCount(), {});
}

void Text::renderAhead() const
{
    const QRectF screen = screenArea();
    const double pixels = display.pixelsPerUnit().width() * display.pixelRatio();
    // Must be the scale that paint works out for its device, or paint drops these images and
    // renders again.
    keepRenderingsAt(pixels);
    for (int index = 0; index < layout->lineCount(); ++index)
        renderLine(layout->lineAt(index), screen, pixels);
}

void Text::paint(QPainter& painter) const
{
    const QSizeF unit = display.pixelsPerUnit() * painter.device()->devicePixelRatio();
    const QRectF screen = painter.worldTransform().inverted().mapRect(QRectF(QPointF(), display.pixelSize()));
    keepRenderingsAt(unit.width());
    for (int index = 0; index < layout->lineCount(); ++index) {
        const auto& [area, rendering] = renderLine(layout->lineAt(index), screen, unit.width());
        drawRendering(painter, area.topLeft(), rendering, unit);
    }
}

void Text::keepRenderingsAt(double pixels) const
{
    // exchange stores the new scale as it hands back the old one, so the images go once for each
    // change.
    if (pixels != std::exchange(renderedPixels, pixels))
        std::ranges::fill(renderedLines, QImage());
}

// Only the lines on the screen keep their rendering.
std::pair<QRectF, const QImage&> Text::renderLine(const QTextLine& line, const QRectF& screen,
                                                  double pixels) const
{
    const double zoom = look.size / layoutSize;
    const QRectF ink = inkOf(line);
    const QRectF area(localBounds().topLeft() + QPointF(ink.x(), ink.y() * k) * zoom,
                      QSizeF(ink.width(), ink.height() * k) * zoom);
    // The returned pair refers to this slot, so it may be used only until layOut assigns
    // renderedLines anew. For a line off the screen the image is null.
    QImage& rendering = renderedLines[line.lineNumber()];
    if (!area.intersects(screen))
        rendering = {};
    else if (rendering.isNull())
        rendering = rendered(line, zoom * pixels, look.color);
    return {area, rendering};
}

} // namespace vellinor
