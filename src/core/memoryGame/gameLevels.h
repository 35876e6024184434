// The card game's levels, their best times and the stars that a win earns.
#pragma once

#include "core/store/settingsStore.h"

#include <array>

namespace vellinor {

struct CardGameLevel {
    int number; // from 1; also the stars for a win
    const char* name;
    int cardCount;
    const char* recordKey;
};

inline constexpr std::array<CardGameLevel, 3> cardGameLevels{{
    {1, "簡單", 20, "cardGameRecordEasy"},
    {2, "中等", 30, "cardGameRecordNormal"},
    {3, "困難", 40, "cardGameRecordHard"},
}};

// In seconds; nothing before the first win.
std::optional<double> bestTime(const SettingsStore& settings, const CardGameLevel& level);

struct CardGameWin {
    double seconds = 0;
    bool isRecord = false;
    int stars = 0;
};

// Holds the stars, and the time if it is a record, for one step.
CardGameWin recordWin(const SettingsStore& settings, const CardGameLevel& level, double seconds);

// The win as its step left it: when that failed, the win has neither, and is the win of no record and
// no stars.
CardGameWin settledWin(const CardGameWin& win, bool isSaved);

} // namespace vellinor
