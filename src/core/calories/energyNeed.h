// Estimates the kilocalories that a person uses in a day, by the Harris-Benedict equations.
#pragma once

#include "core/calories/calorieGoal.h"
#include "core/store/tableStore.h"

namespace vellinor {

struct ActivityLevel {
    double factor;
    double below; // a stored factor belongs to the first level that it lies below
    const char* label;
};

extern const std::array<ActivityLevel, 5> activityLevels;

inline constexpr TypedRange bodyMeasureRange{.lowest = 1, .highest = 1000};

struct CalculatorProfile {
    enum class Sex { male, female };

    Sex sex = Sex::male;
    double age = 20;
    double height = 150; // cm
    double weight = 50;  // kg
    double move = 1.2;   // the activity factor

    const ActivityLevel& activityLevel() const;

    // The basal metabolic rate and the total daily energy expenditure, both rounded up.
    double bmr() const;
    double tdee() const;
};

// What the file lacks takes its default.
CalculatorProfile loadCalculatorProfile(const TableStore& tables);
void saveCalculatorProfile(TableStore& tables, const CalculatorProfile& profile);

// What the calculator shows first, stored with the event's changes; its failure alone goes unsaid.
void holdCalculatorProfile(TableStore& tables, const CalculatorProfile& profile);

} // namespace vellinor
