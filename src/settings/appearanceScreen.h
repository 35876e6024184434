// The grid of accent colours or of star icons: those to be picked, and under them those still to be earned.
#pragma once

#include "core/rewards/appearance.h"
#include "lib/screen.h"

namespace vellinor {

class AppearanceScreen : public Screen {
public:
    using Screen::Screen;
    void build() override;

    // What differs between the two grids.
    struct Collection;

private:
    const Collection& collection() const;
    void addStarTotal(double total);
    void addHiddenWayToTools();
    void addGrid(Group& content, int availableCount);

    // Gives the height of the last row.
    double addBlock(Group& content, double firstRowY, int firstItem, int endItem, bool isLocked);
    void addFrame(Group& content, double top, double bottom);
    void addItem(Group& content, int item, QPointF centre, bool isLocked);
    void addPrice(Group& cell, int price);
    void pick(int item);
};

} // namespace vellinor
