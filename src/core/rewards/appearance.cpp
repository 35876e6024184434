/*
 * Decides how many items of a price list a star total unlocks. The total is added up afresh from
 * two settings and the saved summaries of the first positions, and availableCount compares it with
 * prices that rise by a fixed step.
 */
#include "core/rewards/appearance.h"

#include "core/questions/starSummary.h"

#include <algorithm>

namespace vellinor {
namespace {

constexpr int priceStep = 400;
constexpr int countedSubjects = 5;

} // namespace

// The index is the item number that sets the price, so moving a colour also changes what it costs.
const std::array<AccentColor, 35> themePalette = {{
    {0.992, 0.584, 0.729}, {0.47, 0.784, 0.811},  {0.349, 0.615, 0.87},  {0.996, 0.588, 0.584},
    {0.67, 0.513, 0.964},  {0.992, 0.419, 0.419}, {1, 0.721, 0.141},     {0.901, 0.611, 0.352},
    {0.47, 0.533, 0.921},  {0.223, 0.678, 0.427}, {0.804, 0.549, 0.505}, {0.8, 0.564, 0.964},
    {0.392, 0.784, 0.65},  {0.737, 0.384, 0.603}, {0.68, 0.425, 0.23},   {0.55, 0.705, 0.232},
    {0.751, 0.623, 0.448}, {0.528, 0.77, 0.89},   {0.407, 0.579, 0.76},  {0.52, 0.325, 0.38},
    {0.8, 0.514, 0.578},   {0.583, 0.534, 0.37},  {0.618, 0.391, 0.515}, {0.665, 0.232, 0.197},
    {0.833, 0.708, 0.209}, {0.349, 0.419, 0.505}, {0.533, 0.654, 0.784}, {0.482, 0.545, 0.435},
    {0.619, 0.752, 0.65},  {0.588, 0.329, 0.329}, {0.47, 0.364, 0.658},  {0.745, 0.549, 0.294},
    {0.218, 0.391, 0.515}, {0.465, 0.332, 0.297}, {0.433, 0.708, 0.409},
}};

int PriceList::priceOf(int item) const
{
    // With 5 free items, item 4 costs 0, item 5 costs 400 and item 6 costs 800.
    return std::max(0, item + 1 - freeCount) * priceStep;
}

int PriceList::availableCount(double starTotal) const
{
    int count = freeCount;
    // Can stop at the first item out of reach because prices never fall: with 5 free items, a
    // total of 1000 gives 7.
    while (count < itemCount && priceOf(count) <= starTotal)
        ++count;
    return count;
}

double starTotal(const SettingsStore& settings, const TableStore& tables)
{
    // The first number is the one that claimAchievements stored last.
    double total = settings.readNumber("rewardStarNum") + settings.readNumber("rewardStarNum1");
    for (int position = 1; position <= countedSubjects; ++position)
        total += loadStarSummary(tables, position).starCount;
    return total;
}

} // namespace vellinor
