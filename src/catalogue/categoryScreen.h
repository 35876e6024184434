// The category chooser: which exam's subjects the home screen shows, or the user's banks.
#pragma once

#include "lib/screen.h"

namespace vellinor {

class CategoryScreen : public Screen {
public:
    using Screen::Screen;

    void build() override;

private:
    void drawRow(Group& row, const QString& title, bool isChosen);
    void addPaperId(Group& row, const QString& title);
    void choose(const QString& title);

    const double rowHeight = 44 * k;
};

} // namespace vellinor
