// The last runs of the selected subject, newest first.
#pragma once

#include "lib/screen.h"
#include "platform/widgets/tableView.h"

namespace vellinor {

class HistoryScreen : public Screen {
public:
    using Screen::Screen;

    void build() override;

private:
    void addRunList();
    void confirmClear();

    Handle<TableView> runList;
};

} // namespace vellinor
