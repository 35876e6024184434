/*
 * Keeps one running count of visits and compares it with set numbers.
 */
#include "core/store/ratingPrompt.h"

#include <algorithm>

namespace vellinor {
namespace {

constexpr double promptedVisits[] = {100, 300, 500, 2500};

double addVisits(const SettingsStore& settings, int visits)
{
    const double openTimes = settings.readNumber("openTimes") + visits;
    settings.hold("openTimes", openTimes);
    return openTimes;
}

} // namespace

bool countHomeVisit(const SettingsStore& settings)
{
    return std::ranges::count(promptedVisits, addVisits(settings, 1)) > 0;
}

void noteRatingGiven(const SettingsStore& settings)
{
    // Prompts fall on exact counts, so a jump from 100 to 600 passes over 300 and 500 and leaves
    // 2500.
    addVisits(settings, 500);
}

} // namespace vellinor
