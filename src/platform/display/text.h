// Plain text. Glyphs never stretch: a line is 1.3 * size * k high on every screen.
#pragma once

#include "platform/display/color.h"
#include "platform/display/displayObject.h"

#include <QString>

#include <vector>

class QFont;
class QImage;
class QTextLayout;
class QTextLine;

namespace vellinor {

enum class Font { regular, bold, timesBold, timesItalic };

QFont fontOf(Font font, int pixelSize);

class Text : public DisplayObject {
public:
    enum class Align { left, centre };

    struct Options {
        QString text;
        double x = 0;
        double y = 0;
        Anchor anchor;
        double wrapWidth = 0; // 0: lines break at "\n" only; otherwise this is also the text's width
        Align align = Align::left;
        double size = 16;
        Font font = Font::regular;
        QColor color = white;
        double alpha = 1;
    };

    // While the text is wider or higher than this, its size drops by `step`, at most `times` times.
    struct Fit {
        double width = contentWidth;
        double height = contentHeight;
        double step = 0.5;
        int times = 20;
    };

    Text(Group& parent, const Options& options);
    ~Text() override;

    const QString& text() const { return look.text; }
    void setText(const QString& text);
    double size() const { return look.size; }
    void setFontSize(double size);
    QColor color() const { return look.color; }
    void setColor(const QColor& color);
    Text& shrinkToFit(const Fit& fit);

    // The width that an unwrapped text would have, trailing blanks included.
    static double measure(const QString& text, double size, Font font = Font::regular);

    void renderAhead() const override;

protected:
    void paint(QPainter& painter) const override;

private:
    void layOut();

    // `pixels` are those of a rendering to a unit across, and `screen` is in the text's own coordinates.
    void keepRenderingsAt(double pixels) const;
    std::pair<QRectF, const QImage&> renderLine(const QTextLine& line, const QRectF& screen,
                                                double pixels) const;

    Options look;
    std::unique_ptr<QTextLayout> layout;
    mutable std::vector<QImage> renderedLines; // only those on the screen
    mutable double renderedPixels = 0;
};

} // namespace vellinor
