// An English text as a justified block of words that can be tapped. In the text, "*" makes a word red,
// "^" slants it and "_" is a gap to fill.
#pragma once

#include <QPointF>
#include <QString>

#include <functional>
#include <vector>

namespace vellinor {

enum class WordStyle { plain, red, italic };

struct LaidOutWord {
    QString label; // with its closing blank
    WordStyle style = WordStyle::plain;
    QString lookUp; // what a tap looks up; empty for nothing
    double x = 0;   // left edge
    double y = 0;   // centre line
    double width = 0;
};

struct WordFrame {
    double x = 0;
    double y = 0; // centre line of the first row
    double width = 0;
    double textHeight = 0; // the font size times the aspect factor
};

struct WordBlock {
    std::vector<LaidOutWord> words;
    double lastRowY = 0;
};

using MeasureWord = std::function<double(const QString& label, WordStyle style)>;

WordBlock layOutWords(const QString& text, const WordFrame& frame, const MeasureWord& measure);

} // namespace vellinor
