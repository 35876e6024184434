/*
 * Draws what the columns share: figures that enlarge and passages of words that can be looked up.
 * placeFigure reads and advances the cursor itself, whereas showBtnWords2 takes its place as
 * arguments and leaves the cursor alone, so its caller has to set it from the returned line.
 */
#include "practice/quiz/quizColumn.h"

#include "core/run/wordLayout.h"

namespace vellinor {
namespace {

Font fontOfWord(WordStyle style)
{
    return style == WordStyle::italic ? Font::timesItalic : Font::regular;
}

// Lighter than a Button, which counts in a passage of several hundred words.
void makeTappable(Text& word, Action onTap)
{
    // The resting colour is read here, once, so the word must already have its final colour. A
    // touch that finishes in a phase other than ended restores that colour without calling onTap.
    word.setOnTouch([&word, restingColor = word.color(), onTap = std::move(onTap)](const Touch& touch) {
        const bool isPressed = touch.phase == Touch::Phase::began || touch.phase == Touch::Phase::moved;
        word.setColor(isPressed ? grey(0.5) : restingColor);
        if (touch.phase == Touch::Phase::ended)
            onTap();
    });
}

} // namespace

void QuizColumn::placeFigure(const std::optional<FigureFile>& figure, FigureAlign align)
{
    if (!figure)
        return;
    const QSizeF size = fittedFigure(figure->pixels, k);
    const auto enlarge = [this, path = figure->path] { quiz.enlargeFigure(path); };
    // x is the middle of the button, so alignment to the left adds half the width: a figure 120
    // wide gets x 70 and starts at 10. At the very top of a column, where the cursor is 0, it
    // keeps a gap of 8 * k.
    auto& button = add<Button>({.x = align == FigureAlign::left ? 10 + size.width() / 2 : centreX,
                                .y = cursor == 0 ? 8 * k : cursor,
                                .width = size.width(),
                                .height = size.height(),
                                .anchor = anchor::top,
                                .pressedFill = grey(0, 0.2),
                                .image = figure->path,
                                .onRelease = enlarge});
    button.face().toFront();
    cursor = button.bottom() + 8 * k;
}

double QuizColumn::showBtnWords2(const QString& text, double x, double y, double width)
{
    const double size = 0.8 * quiz.textSize;
    // Uses the size and fonts in which the words are drawn below; otherwise they would overlap or
    // stand apart.
    const auto measure = [size](const QString& label, WordStyle style) {
        return Text::measure(label, size, fontOfWord(style));
    };
    const WordBlock block = layOutWords(text, {x, y, width, size * k}, measure);
    for (const LaidOutWord& word : block.words) {
        const QColor color = word.style == WordStyle::red ? rgb(1, 0.15, 0.15) : theme.ink(0.88);
        auto& label = add<Text>({.text = word.label,
                                 .x = word.x,
                                 .y = word.y,
                                 .anchor = anchor::left,
                                 .size = size,
                                 .font = fontOfWord(word.style),
                                 .color = color});
        makeTappable(label, [this, entry = word.lookUp] {
            if (!entry.isEmpty())
                quiz.lookUpWord(entry);
        });
    }
    return block.lastRowY;
}

} // namespace vellinor
