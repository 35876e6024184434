#include "core/memoryGame/gameLevels.h"

namespace vellinor {

std::optional<double> bestTime(const SettingsStore& settings, const CardGameLevel& level)
{
    const double seconds = settings.readNumber(level.recordKey);
    return seconds > 0 ? std::optional(seconds) : std::nullopt;
}

CardGameWin recordWin(const SettingsStore& settings, const CardGameLevel& level, double seconds)
{
    const auto best = bestTime(settings, level);
    const CardGameWin win{.seconds = seconds, .isRecord = !best || seconds < *best, .stars = level.number};
    std::vector<std::pair<QString, double>> values{
        {"rewardStarNum1", settings.readNumber("rewardStarNum1") + win.stars}};
    if (win.isRecord)
        values.emplace_back(level.recordKey, seconds);
    return settings.writeTogether(values) ? win : CardGameWin{.seconds = seconds, .isSaved = false};
}

} // namespace vellinor
