/*
 * Lays the options out one under another and decides what a tap on one means. Before the answer, a
 * tap on a single-choice question is judged at once, while on others it changes a selection that
 * goes out through onSelection. bottomLine starts at `top` and moves down with each row, so the
 * rows must be added in shown order. Rows and selection are keyed by option number, not by place.
 */
#include "practice/quiz/optionBlock.h"

namespace vellinor {

OptionBlock::OptionBlock(Group& parent, const PageKit& quiz, const PageSource& source, double top,
                         SelectionHandler onSelection)
    : PageView(parent, quiz, source), bottomLine(top), onSelection(std::move(onSelection))
{
    addEdge(top, anchor::bottom);
    for (int place = 0; place < std::ssize(source.optionOrder()); ++place)
        addRow(place);
    // Without rows both edges would fall on the same line.
    if (!rows.empty())
        addEdge(bottomLine, anchor::top);
}

void OptionBlock::showAnswer()
{
    selection.clear();
    for (const auto& [option, row] : rows) {
        // Selection and mark share the button's fill, so the selection is cleared first; the other
        // way round it would wipe the mark.
        row->showSelected(false);
        row->showMark(source.markOf(option));
    }
}

void OptionBlock::addRow(int place)
{
    if (place > 0)
        add<Line>({.from = {1, bottomLine}, .to = {319, bottomLine}, .color = theme.divider()});
    const int option = source.optionOrder().at(place);
    auto& row = emplace<OptionRow>(
        quiz, source, OptionRow::Options{option, place, bottomLine, [this, option] { tapped(option); }});
    // With the order 2, 0, 1 the first row is kept under 2, the number that markOf and judgeAnswer
    // are given.
    rows[option] = &row;
    bottomLine = row.end();
}

void OptionBlock::addEdge(double y, Anchor shadowSide)
{
    add<Line>(
        {.from = {0, y}, .to = {contentWidth, y}, .color = theme.divider(), .alpha = theme.pick(0.2, 1.0)});
    add<Image>({.name = "images/lineShadow.png",
                .x = centreX,
                .y = y,
                .width = contentWidth,
                .height = 4 * k,
                .anchor = shadowSide,
                .flipped = shadowSide.y == anchor::top.y,
                .alpha = 0.08});
}

void OptionBlock::tapped(int option)
{
    if (source.isAnswered()) {
        // Once answered, a tap can only look up a word, and only where an English option holds
        // plain text.
        const QString& text = *question().options.at(option);
        if (source.isEnglish() && !text.isEmpty() && !stackedFraction(text))
            quiz.lookUpWord(text);
    } else if (isSingleChoice(question())) {
        quiz.judgeAnswer({option});
    } else {
        toggle(option);
    }
}

void OptionBlock::toggle(int option)
{
    // erase returns 0 when the option was not selected, and only then is it added. The set hands
    // the options over in ascending order, whatever the order of the taps, and an emptied
    // selection is reported too.
    if (selection.erase(option) == 0)
        selection.insert(option);
    rows.at(option)->showSelected(selection.contains(option));
    onSelection({selection.begin(), selection.end()});
}

} // namespace vellinor
