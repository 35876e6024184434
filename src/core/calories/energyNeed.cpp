/*
 * Computes the resting and the daily energy need from a body profile, finds the activity level of
 * a stored factor, and loads and stores the profile as one JSON table. Both results start from the
 * same unrounded value and are rounded up once each.
 */
#include "core/calories/energyNeed.h"

#include <algorithm>
#include <cmath>

namespace vellinor {
namespace {

using Sex = CalculatorProfile::Sex;

constexpr auto profileFile = "tdeeData.json";

// A ceiling follows, so the last bit counts: the terms must stay in this order.
double unroundedBmr(const CalculatorProfile& body)
{
    if (body.sex == Sex::male)
        return 13.7 * body.weight + 5 * body.height - 6.8 * body.age + 66;
    return 9.6 * body.weight + 1.8 * body.height - 4.7 * body.age + 655;
}

QJsonObject profileTable(const CalculatorProfile& profile)
{
    // Loading reads 0 as male and any other number as female, so these codes have to match it.
    return {{"sex", profile.sex == Sex::male ? 0 : 1},
            {"age", profile.age},
            {"height", profile.height},
            {"weight", profile.weight},
            {"move", profile.move}};
}

} // namespace

// The bounds must rise, as the lookup takes the first match: 1.375 is not below 1.3 but is below
// 1.4, so it gets the second level.
const std::array<ActivityLevel, 5> activityLevels = {{
    {1.2, 1.3, "無運動：久坐"},
    {1.375, 1.4, "輕度運動：運動1-2天/週"},
    {1.55, 1.6, "中度運動：運動3-5天/週"},
    {1.725, 1.8, "高度運動：運動6-7天/週"},
    {1.9, INFINITY, "超高度運動：運動員，每天運動2次"},
}};

const ActivityLevel& CalculatorProfile::activityLevel() const
{
    // The search leaves out the last level and so returns it when nothing matches, which keeps the
    // dereference valid even for NaN.
    return *std::find_if(activityLevels.begin(), activityLevels.end() - 1,
                         [this](const auto& level) { return move < level.below; });
}

double CalculatorProfile::bmr() const
{
    return std::ceil(unroundedBmr(*this));
}

double CalculatorProfile::tdee() const
{
    // Multiplying the rounded rate could overshoot: 1365.4 * 1.2 rounds up to 1639, but 1366 * 1.2
    // to 1640.
    return std::ceil(unroundedBmr(*this) * move);
}

CalculatorProfile loadCalculatorProfile(const TableStore& tables)
{
    const QJsonObject json = tables.loadObject(profileFile);
    const CalculatorProfile defaults;
    return {.sex = numberOf(json["sex"]).value_or(0) == 0 ? Sex::male : Sex::female,
            .age = numberOf(json["age"]).value_or(defaults.age),
            .height = numberOf(json["height"]).value_or(defaults.height),
            .weight = numberOf(json["weight"]).value_or(defaults.weight),
            .move = numberOf(json["move"]).value_or(defaults.move)};
}

void saveCalculatorProfile(TableStore& tables, const CalculatorProfile& profile)
{
    tables.hold({{profileFile, profileTable(profile)}});
}

void holdCalculatorProfile(TableStore& tables, const CalculatorProfile& profile)
{
    tables.hold({{profileFile, profileTable(profile)}}, Held::firstRead);
}

} // namespace vellinor
