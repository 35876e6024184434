/*
 * Measures time and answers against three ladders of rising milestones, then stores the sum of the
 * stars earned under one settings key.
 */
#include "core/rewards/achievements.h"

#include <algorithm>
#include <cmath>

namespace vellinor {
namespace {

double hoursUsed(double milliseconds)
{
    constexpr double tenthOfAnHour = 360'000;
    // Whole tenths, rounded down: 5,000,000 ms are 13.9 tenths, which gives 1.3 hours.
    return std::floor(milliseconds / tenthOfAnHour) / 10;
}

} // namespace

double AchievementLadder::progressFrom(int step) const
{
    // Reads the milestone after step as well, so the last step has no progress to ask for.
    return std::clamp((value - milestones[step]) / (milestones[step + 1] - milestones[step]), 0.0, 1.0);
}

int AchievementLadder::earnedStars() const
{
    int stars = 0;
    // With milestones 100, 250 and 500, a value of 300 earns 20 + 40 = 60.
    for (int step = 0; step < milestoneCount && hasReached(step); ++step)
        stars += milestoneRewards[step];
    return stars;
}

Achievements claimAchievements(const SettingsStore& settings, double usedMilliseconds)
{
    Achievements ladders = {{
        {"使用時間", "小時", {1, 2, 5, 10, 20}, hoursUsed(usedMilliseconds)},
        {"答對題數", "題", {100, 250, 500, 1000, 2000}, settings.readNumber("sumRightNum")},
        {"作答題數", "題", {200, 500, 1000, 2000, 4000}, settings.readNumber("sumAllNum")},
    }};
    int stars = 0;
    for (const auto& ladder : ladders)
        stars += ladder.earnedStars();
    // The full sum replaces the old one, so claiming again counts nothing twice.
    settings.hold("rewardStarNum", stars);
    return ladders;
}

} // namespace vellinor
