// The three ladders of milestones, for time spent and answers given, and the stars that they earn.
#pragma once

#include "core/store/settingsStore.h"

#include <array>

namespace vellinor {

inline constexpr int milestoneCount = 5;
inline constexpr std::array<int, milestoneCount> milestoneRewards = {20, 40, 60, 80, 100};

// Steps count from 0.
struct AchievementLadder {
    QString label;
    QString unit;
    std::array<int, milestoneCount> milestones{};
    double value = 0;

    bool hasReached(int step) const { return value >= milestones[step]; }

    // How much of the way from this milestone to the next is done, from 0 to 1.
    double progressFrom(int step) const;

    int earnedStars() const;
};

using Achievements = std::array<AchievementLadder, 3>;

// The ladders as they stand. Their stars count towards the star total from now on.
Achievements claimAchievements(const SettingsStore& settings, double usedMilliseconds);

} // namespace vellinor
