// The daily target, the number of days that are held against it, and the numbers that the user types.
#pragma once

#include "core/calories/calorieLog.h"
#include "core/store/settingsStore.h"

namespace vellinor {

struct TypedRange {
    double lowest = 0;
    double highest = 0;
    bool isWhole = false;

    // The typed number, brought within the range; nothing for a text that is refused.
    std::optional<double> read(const QString& text) const;
};

struct CalorieSetting {
    const char* key;
    double whenUnset;
    TypedRange range;

    double read(const SettingsStore& settings) const;
    void write(const SettingsStore& settings, double number) const;
};

inline constexpr CalorieSetting dailyKcal{"dailyKcal", 2000, {.lowest = 0, .highest = 10'000}};
inline constexpr CalorieSetting showDataNum{"showDataNum", 7, {.lowest = 3, .highest = 100, .isWhole = true}};

// The newest days, as many as the list shows, and the kcal that they hold together.
struct ShownDays {
    int count = 0;
    double kcal = 0;
};

ShownDays shownDays(const std::vector<CalorieDay>& days, const SettingsStore& settings);

// Positive above the target, negative below it.
double kcalExcess(double total, double target);

// "+ 300", "- 200", or nothing at the target.
QString excessText(double excess);

} // namespace vellinor
