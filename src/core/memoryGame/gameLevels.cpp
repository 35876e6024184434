/*
 * Compares a win with the level's best time, holds its stars and any record in the settings, and
 * reduces a win that could not be saved to its bare time.
 */
#include "core/memoryGame/gameLevels.h"

namespace vellinor {

std::optional<double> bestTime(const SettingsStore& settings, const CardGameLevel& level)
{
    const double seconds = settings.readNumber(level.recordKey);
    return seconds > 0 ? std::optional(seconds) : std::nullopt;
}

CardGameWin recordWin(const SettingsStore& settings, const CardGameLevel& level, double seconds)
{
    // Must be read before the new time is held, or the win would be compared with itself. An equal
    // time is no record.
    const auto best = bestTime(settings, level);
    const CardGameWin win{.seconds = seconds, .isRecord = !best || seconds < *best, .stars = level.number};
    settings.hold("rewardStarNum1", settings.readNumber("rewardStarNum1") + win.stars);
    if (win.isRecord)
        settings.hold(level.recordKey, seconds);
    return win;
}

CardGameWin settledWin(const CardGameWin& win, bool isSaved)
{
    return isSaved ? win : CardGameWin{.seconds = win.seconds};
}

} // namespace vellinor
