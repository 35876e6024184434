/*
 * Keeps row objects only for the part of the list in view. Each scroll step reaches
 * showRowsInView() through offsetChanged(); it removes rows that have left and has addRow() build
 * those that are missing. `rows` maps an index to its live row, so a row still in view is not
 * drawn twice.
 */
#include "platform/widgets/tableView.h"

#include "platform/widgets/button.h"

#include <cmath>

namespace vellinor {

TableView::TableView(Group& parent, const Options& options)
    : ScrollView(parent, {.top = options.top, .bottom = options.bottom}), options(options)
{
    // Stands at the list's full height, since the scroll limit comes from the content present and
    // most rows may not exist yet.
    content().add<Spacer>({.y = options.rowCount * options.rowHeight});
    showRowsInView();
}

void TableView::redrawRows()
{
    for (const auto& [index, row] : std::exchange(rows, {}))
        row->remove();
    showRowsInView();
}

void TableView::showRowsInView()
{
    // With rows of 54, a height of 400 and an offset of -100, this gives rows 1 to 9. Dragged past
    // the top, the negative quotient is raised to 0.
    const int first = std::max(0, static_cast<int>(-offset() / options.rowHeight));
    const int end =
        std::min(options.rowCount, static_cast<int>(std::ceil((height() - offset()) / options.rowHeight)));

    std::erase_if(rows, [&](const auto& row) {
        const bool isOutOfView = row.first < first || row.first >= end;
        if (isOutOfView)
            row.second->remove();
        return isOutOfView;
    });
    for (int index = first; index < end; ++index) {
        if (!rows.contains(index))
            rows[index] = &addRow(index);
    }
}

Group& TableView::addRow(int index)
{
    auto& row = content().add<Button>({.y = index * options.rowHeight,
                                       .width = contentWidth,
                                       .height = options.rowHeight,
                                       .anchor = anchor::topLeft,
                                       .pressedFill = options.pressedFill,
                                       .onRelease = [this, index] {
                                           if (options.onRowTap)
                                               options.onRowTap(index);
                                       }});
    // Runs again whenever the row comes back into view, so anything kept only in the row is lost.
    // Unlike onRowTap, drawRow must be set.
    options.drawRow(row, index);
    return row;
}

} // namespace vellinor
