// The panels before and after a card game.
#pragma once

#include "core/memoryGame/gameLevels.h"
#include "lib/app.h"

namespace vellinor {

// A choice removes the panel; a tap beside it leaves the screen.
void addLevelChooser(App& app, Group& group, const std::function<void(const CardGameLevel&)>& onChoice);

void addWinPanel(App& app, Group& group, const CardGameWin& win);

} // namespace vellinor
