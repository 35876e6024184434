/*
 * Builds a value wheel from a snapping ScrollView, with a highlight band added before it and
 * fading veils after it. The wheel's offset is the only record of the choice: the constructor
 * scrolls to the selected row, a tap on a row glides there, and value() reads the offset back.
 * Space for two rows before and after the values lets the first and the last reach the middle.
 */
#include "platform/widgets/pickerWheel.h"

#include "platform/widgets/button.h"

namespace vellinor {
namespace {

constexpr int rowsAround = 2;
constexpr int rowsShown = 2 * rowsAround + 1;

} // namespace

PickerWheel::PickerWheel(Group& parent, const Options& options)
    : Group(parent, {.y = options.top}), options(options)
{
    const double height = rowsShown * options.rowHeight;
    add<Rect>({.width = contentWidth,
               .height = contentHeight - options.top,
               .anchor = anchor::topLeft,
               .fill = options.fill});
    add<Rect>({.x = centreX,
               .y = height / 2,
               .width = contentWidth - 24,
               .height = options.rowHeight,
               .cornerRadius = 8,
               .fill = options.bandColor});
    // Ten values of height 32 end at 384, and the padding makes that 448. The window is 160 high,
    // so the wheel stops at -288, with row 9 in the middle.
    wheel = &add<ScrollView>(
        {.bottom = height, .bottomPadding = rowsAround * options.rowHeight, .snap = options.rowHeight});
    addRows();
    addVeils();
    add<Line>({.to = {contentWidth, 0}, .color = grey(0.5, 0.35)});
    // Must follow addRows(), because scrollTo() goes no further than the rows present allow.
    wheel->scrollTo(-options.selected * options.rowHeight);
}

QString PickerWheel::value() const
{
    // In mid-scroll the nearest row counts: -70 at height 32 gives row 2. The clamp covers an
    // offset dragged past an end.
    const int row = qRound(-wheel->offset() / options.rowHeight);
    return options.values.at(std::clamp<qsizetype>(row, 0, options.values.size() - 1));
}

void PickerWheel::addRows()
{
    for (int row = 0; row < options.values.size(); ++row) {
        wheel->content().add<Button>(
            {.label = options.values.at(row),
             .y = (row + rowsAround) * options.rowHeight,
             .width = contentWidth,
             .height = options.rowHeight,
             .anchor = anchor::topLeft,
             .size = options.size,
             .labelColor = options.textColor,
             .onRelease = [this, row] { wheel->scrollTo(-row * options.rowHeight, 150ms); }});
    }
}

// The rows fade with their distance from the chosen one.
void PickerWheel::addVeils()
{
    // The veils' opacity runs 0.76, 0.38, 0, 0.38, 0.76.
    for (int row = 0; row < rowsShown; ++row) {
        add<Rect>({.y = row * options.rowHeight,
                   .width = contentWidth,
                   .height = options.rowHeight,
                   .anchor = anchor::topLeft,
                   .fill = withAlpha(options.fill, 0.38 * std::abs(row - rowsAround))});
    }
}

} // namespace vellinor
