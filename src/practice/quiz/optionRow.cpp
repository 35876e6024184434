/*
 * Draws one option: its letter, its text or fraction, a figure if there is one, and a button under
 * the whole row. The constructor's order matters, because each step settles numbers for the next.
 * The text sets rowHeight and labelY, a figure can raise rowHeight, and then the letter takes
 * labelY and the button the final height. Selection and marks come later and leave the height
 * alone.
 */
#include "practice/quiz/optionRow.h"

namespace vellinor {
namespace {

constexpr double letterX = 16;
constexpr double labelScale = 0.92;
constexpr double labelPadding = 16;

} // namespace

OptionRow::OptionRow(Group& parent, const PageKit& quiz, const PageSource& source, const Options& options)
    : PageView(parent, quiz, source), rowHeight(leastHeight())
{
    setY(options.top);
    const QString& text = *question().options.at(options.option);
    if (const auto fraction = stackedFraction(text))
        addFraction(*fraction);
    else
        addLabel(text);
    if (const auto figure = quiz.figures.inOption(question().N, options.option))
        placeOptionFigure(*figure, !isBlanks(text, 0, 1));

    // The letter follows the place on the page, not the option number.
    letter = &add<Text>({.text = shownLetter(options.place),
                         .x = letterX,
                         .y = labelY,
                         .size = 11.5,
                         .color = theme.ink(0.9)});
    button = &add<Button>({.width = contentWidth,
                           .height = rowHeight,
                           .anchor = anchor::topLeft,
                           .pressedFill = grey(0.5, 0.3),
                           .onRelease = options.onTap});
    // Made last because it needs the final height, so it has to be moved behind the text it would
    // otherwise cover.
    button->toBack();
}

void OptionRow::showSelected(bool selected)
{
    button->setFill(selected ? grey(0.5, 0.27) : transparent);
}

void OptionRow::showMark(OptionMark mark)
{
    if (mark == OptionMark::none)
        return;
    const bool isWrong = mark == OptionMark::wrong;
    // A missed option gets the same picture as a right one but no tint, which tells them apart.
    if (mark != OptionMark::missed)
        button->setFill(isWrong ? rgb(0.9, 0, 0, 0.12) : rgb(0.25, 0.75, 0, 0.12));
    letter->setAlpha(0);
    add<Image>({.name = isWrong ? "images/wrong.png" : "images/right.png",
                .x = letterX,
                .y = labelY,
                .width = isWrong ? 19.09 : 22.27,
                .height = 19.09 * k});
}

double OptionRow::leastHeight() const
{
    // Above 1, k counts only by its square root, so tall screens stretch the rows less: 41 becomes
    // 49.2 at k 1.44. At 0.9 it counts in full and gives 36.9.
    return (question().optionCount() == 2 ? 49.2 : 41) * (k > 1 ? std::sqrt(k) : k);
}

void OptionRow::addLabel(const QString& text)
{
    auto& label = add<Text>({.text = text,
                             .x = 30,
                             .anchor = anchor::left,
                             .wrapWidth = 281,
                             .size = labelScale * quiz.textSize,
                             .color = theme.ink(0.9, 0.8)});
    // With a least height of 41, a label 20 high leaves the row at 41, while one 40 high makes it
    // 56 and puts labelY at 28. The height is known only once the text exists, so its y is set
    // afterwards.
    rowHeight = std::max(rowHeight, label.height() + labelPadding);
    labelY = rowHeight / 2;
    label.setY(labelY);
}

void OptionRow::addFraction(const StackedFraction& fraction)
{
    constexpr double left = 40;
    const QColor ink = theme.ink(0.9, 0.8);
    // Two lines need more room, so the height grows with the text size: 41 at size 20 gives 51.25
    // + 16 = 67.25. labelY is then the height of the fraction bar.
    rowHeight = rowHeight * quiz.textSize / 16 + labelPadding;
    labelY = rowHeight / 2;

    const auto addPart = [&](const QString& text, double y, Anchor edge) -> Text& {
        return add<Text>(
                   {.text = text, .y = y, .anchor = edge, .size = labelScale * quiz.textSize, .color = ink})
            .shrinkToFit({.width = 270, .times = 30});
    };
    Text& numerator = addPart(fraction.numerator, labelY - 2 * k, anchor::bottom);
    Text& denominator = addPart(fraction.denominator, labelY + 2 * k, anchor::top);
    const double width = std::max(numerator.width(), denominator.width());
    // Both parts are centred on the wider one. If that is 60 wide, they stand at x 70 and the bar
    // runs from 35 to 105.
    numerator.setX(left + width / 2);
    denominator.setX(left + width / 2);
    add<Line>({.from = {left - 5, labelY},
               .to = {left + width + 5, labelY},
               .color = ink,
               .width = quiz.textSize / 16});
}

void OptionRow::placeOptionFigure(const FigureFile& figure, bool hasLabel)
{
    const QSizeF size = fittedOptionFigure(figure.pixels, k);
    double top = labelY - size.height() / 2;
    if (hasLabel) {
        // Under a label the figure starts where the row ended: at k 1, a row of 41 and a figure of
        // 30 make 81. labelY stays as it was, so the letter keeps level with the label.
        top = rowHeight;
        rowHeight = top + size.height() + 10 * k;
    } else if (size.height() > rowHeight / 1.5) {
        // Without a label a small figure is centred in the row, but one above two thirds of its
        // height makes the row grow. In a row of 41 at k 1, a figure of 20 stands at 10.5, while
        // one of 60 starts at 10 and makes the row 78.
        top = 10 * k;
        rowHeight = top + size.height() + 8 * k;
    }
    add<Image>({.name = figure.path,
                .x = 33,
                .y = top,
                .width = size.width(),
                .height = size.height(),
                .anchor = anchor::topLeft});
}

} // namespace vellinor
