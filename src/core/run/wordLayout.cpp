/*
 * Cuts a text into words, measures them and places them in justified lines. Blanks split the text
 * into tokens, whose marks become styles, and a token too wide for a line is cut into pieces. A
 * pen then walks along the words and starts a new line when the next one does not fit. Blank words
 * and paragraph marks take up room until the end and are removed only then.
 */
#include "core/run/wordLayout.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <span>

namespace vellinor {
namespace {

using Words = std::vector<LaidOutWord>;

// A paragraph opens with a word without a label, which hangs in the margin.
constexpr double paragraphMarkOverhang = 5;
constexpr double paragraphMarkWidth = 4;

bool isParagraphMark(const LaidOutWord& word)
{
    // Tokens keep a trailing blank, so the label of a real word is not empty.
    return word.label.isEmpty();
}

double wrapLimit(const WordFrame& frame)
{
    // This is an x position, not a length; measuredWords() takes frame.x off to get the room for a
    // word.
    return frame.width + 6;
}

QStringList tokensOf(QString text)
{
    text.append(' ').remove('\r').replace("；", "; ").replace("_", "_____");
    // Blanks around a line break make it a token of its own: "a\nb" gives "a ", "\n " and "b ".
    text.replace("\n", " \n ").replace("  \n  ", " \n ").chop(1);
    QStringList tokens = text.split(' ');
    for (QString& token : tokens)
        token += ' ';
    return tokens;
}

QString lookUpText(QString label)
{
    if (label.contains(u"年") || label.contains('_'))
        return {};
    return label.remove(' ').remove(QChar(0x3000));
}

LaidOutWord markedUp(QString token)
{
    static const QRegularExpression gapNumber("\\A(10|[1-9])\\. \\z");
    WordStyle style = WordStyle::plain;
    // "7.* " loses its star, matches with the trailing blank from tokensOf(), and becomes a red
    // "(7)" with blanks around it. With both marks, italic wins.
    if (token.contains('*')) {
        token.remove('*').replace(gapNumber, "  (\\1)    ");
        style = WordStyle::red;
    }
    if (token.contains('^')) {
        token.remove('^');
        style = WordStyle::italic;
    }
    return {.label = token, .style = style, .lookUp = lookUpText(token)};
}

// How much of the label fits: up to a place where a line may end, or else whole characters, at least one.
qsizetype fittingLength(const LaidOutWord& word, double room, const MeasureWord& measure)
{
    for (const auto kind : {QTextBoundaryFinder::Line, QTextBoundaryFinder::Grapheme}) {
        QTextBoundaryFinder ends(kind, word.label);
        qsizetype length = 0;
        while (ends.toNextBoundary() > 0 && measure(word.label.left(ends.position()), word.style) <= room)
            length = ends.position();
        if (length > 0)
            return length;
    }
    // One character is returned even if it is too wide, so that the loop in appendInPieces()
    // always moves on.
    return QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, word.label).toNextBoundary();
}

// A Chinese sentence has no blanks, and in one piece it would run off the screen.
void appendInPieces(Words& words, LaidOutWord word, double room, const MeasureWord& measure)
{
    while (!word.label.isEmpty()) {
        // Each piece is a copy and keeps the look-up text of the whole word.
        LaidOutWord& piece = words.emplace_back(word);
        piece.width = measure(piece.label, piece.style);
        if (piece.width > room) {
            piece.label.truncate(fittingLength(word, room, measure));
            piece.width = measure(piece.label, piece.style);
        }
        word.label.remove(0, piece.label.size());
    }
}

Words measuredWords(const QString& text, const WordFrame& frame, const MeasureWord& measure)
{
    Words words;
    for (const QString& token : tokensOf(text)) {
        if (token == u"\n ")
            words.push_back({.width = paragraphMarkWidth});
        else
            appendInPieces(words, markedUp(token), wrapLimit(frame) - frame.x, measure);
    }
    return words;
}

void justify(std::span<LaidOutWord> line, double width)
{
    // Words of 30, 30 and 20 in a width of 100 leave 20, so two gaps of 10. The first word keeps
    // its x, and a line of one word never reaches the division.
    double spare = width;
    for (const auto& word : line)
        spare -= word.width;
    for (size_t i = 1; i < line.size(); ++i) {
        const LaidOutWord& before = line[i - 1];
        const double gap = isParagraphMark(before) ? 1 : spare / static_cast<double>(line.size() - 1);
        line[i].x = before.x + before.width + gap;
    }
}

} // namespace

WordBlock layOutWords(const QString& text, const WordFrame& frame, const MeasureWord& measure)
{
    Words words = text.isEmpty() ? Words() : measuredWords(text, frame, measure);
    QPointF pen(frame.x, frame.y);
    auto lineStart = words.begin();
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (isParagraphMark(*word)) {
            pen = {frame.x - paragraphMarkOverhang, pen.y() + (1.318 + 0.9) * frame.textHeight};
            lineStart = word;
        } else if (word != lineStart && pen.x() + word->width > wrapLimit(frame)) {
            // Replaces the x values that the pen gave this line, all but the first.
            justify({lineStart, word}, frame.width);
            pen = {frame.x, pen.y() + 1.318 * frame.textHeight};
            lineStart = word;
        }
        word->x = pen.x();
        word->y = pen.y();
        pen.rx() += word->width;
    }
    std::erase_if(words, [](const LaidOutWord& word) { return word.label.trimmed().isEmpty(); });
    // The y returned is that of the last line itself, not of the space below it.
    return {words, pen.y()};
}

} // namespace vellinor
