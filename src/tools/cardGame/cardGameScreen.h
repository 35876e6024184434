// The memory card game: the choice of a level, the board, and the reward for clearing it.
#pragma once

#include "core/memoryGame/gameLevels.h"
#include "lib/screen.h"

namespace vellinor {

class CardGameScreen : public Screen {
public:
    using Screen::Screen;
    void build() override;

private:
    void deal(const CardGameLevel& level);
    void addBestTimeButton(double seconds);
};

} // namespace vellinor
