/*
 * Reads typed numbers and stored settings, sums the newest days and words their distance from the
 * target. kcalExcess rounds the difference, so that excessText can compare it with zero exactly.
 */
#include "core/calories/calorieGoal.h"

#include "core/base/text.h"

#include <algorithm>
#include <cmath>

namespace vellinor {
namespace {

constexpr int longestNumber = 9; // bytes

} // namespace

std::optional<double> TypedRange::read(const QString& text) const
{
    const auto number = parseNumber(text);
    // A refused text differs from a number out of range, which moves to the nearest bound: for
    // showDataNum, "7.5" gives nothing and "2" gives 3.
    if (!number || byteLength(text) > longestNumber || (isWhole && *number != std::trunc(*number)))
        return std::nullopt;
    return std::clamp(*number, lowest, highest);
}

double CalorieSetting::read(const SettingsStore& settings) const
{
    const double stored = range.isWhole ? settings.readInteger(key) : settings.readNumber(key);
    // Zero counts as unset, so a stored target of 0 reads as 2000.
    return stored > 0 ? stored : whenUnset;
}

void CalorieSetting::write(const SettingsStore& settings, double number) const
{
    settings.hold(key, number);
}

ShownDays shownDays(const std::vector<CalorieDay>& days, const SettingsStore& settings)
{
    // The days must come newest first, since the sum takes them from the front.
    ShownDays shown{.count = std::min<int>(days.size(), showDataNum.read(settings))};
    for (int index = 0; index < shown.count; ++index)
        shown.kcal += days[index].total();
    return shown;
}

double kcalExcess(double total, double target)
{
    // Unrounded, 1999.9 would fall short of 2000 by 0.099999999999909.
    constexpr double steps = 1e6;
    return std::round((total - target) * steps) / steps;
}

QString excessText(double excess)
{
    if (excess == 0)
        return {};
    return (excess > 0 ? "+ " : "- ") + numberText(std::abs(excess));
}

} // namespace vellinor
