// A card for each ladder of milestones. A visit is what adds their rewards to the star total.
#pragma once

#include "lib/screen.h"

namespace vellinor {

class AchievementScreen : public Screen {
public:
    using Screen::Screen;
    void build() override;
};

} // namespace vellinor
