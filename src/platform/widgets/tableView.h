// A scrolling list of equally high rows, each drawn when it comes into view and dropped when it leaves.
#pragma once

#include "platform/display/color.h"
#include "platform/widgets/scrollView.h"

namespace vellinor {

class TableView : public ScrollView {
public:
    // Rows count from 0. A row's group has its origin at the row's top left corner.
    struct Options {
        double top = 0;
        double bottom = contentHeight;
        int rowCount = 0;
        double rowHeight = 0;
        QColor pressedFill = transparent;
        std::function<void(Group& row, int index)> drawRow;
        std::function<void(int index)> onRowTap;
    };

    TableView(Group& parent, const Options& options);

    // Brings that row to the top, as far as the list's length allows.
    void scrollToRow(int index, milliseconds time = 0ms) { scrollTo(-index * options.rowHeight, time); }

    void redrawRows();

protected:
    void offsetChanged() override { showRowsInView(); }

private:
    void showRowsInView();
    Group& addRow(int index);

    Options options;
    std::map<int, Group*> rows;
};

} // namespace vellinor
