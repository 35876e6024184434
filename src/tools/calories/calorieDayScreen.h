// The meals of one day of the calorie log. Every change is saved at once.
#pragma once

#include "core/calories/calorieLog.h"
#include "lib/screen.h"
#include "platform/widgets/scrollView.h"

namespace vellinor {

class CalorieDayScreen : public Screen {
public:
    using Screen::Screen;
    void build() override;

private:
    using MealLabel = std::optional<QString> MealEntry::*;

    void addHeaderButtons();
    void drawMeals();
    void addMealRow(size_t meal);
    void showMealActions(size_t meal);
    double rowY(size_t meal) const { return (50 + 66.0 * meal) * k; }

    // For the meal after the last one, this adds a meal.
    void askForKcal(size_t meal, const QString& title);
    void askForLabel(size_t meal, MealLabel label, const QString& prompt);
    void askForTitle();
    void confirmMealRemoval(size_t meal);
    void confirmDayRemoval();

    // Saves and shows the day as `change` leaves it.
    bool changeDay(const std::function<void(CalorieDay&)>& change);

    CalorieLog log{app.tables};
    const size_t dayIndex = app.selectCalorieData - 1;
    CalorieDay day = log.day(dayIndex);
    ScrollView* list = nullptr;
};

} // namespace vellinor
