// The publisher's other apps, each of which leads to its page in the store.
#pragma once

#include "core/edition/otherApps.h"
#include "lib/screen.h"

namespace vellinor {

class OtherAppsScreen : public Screen {
public:
    using Screen::Screen;
    void build() override;

private:
    void addRow(Group& content, const OtherAppEntry& entry, double y);
    void addIcon(Group& row, const OtherAppEntry& entry);
    void addWords(Group& row, const OtherAppEntry& entry);
    void offerStorePage(const OtherAppEntry& entry);

    const double rowHeight = 65 * k;
};

} // namespace vellinor
