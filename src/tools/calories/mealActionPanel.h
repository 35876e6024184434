// What can be done with a meal. Any choice, or a tap beside the panel, closes it.
#pragma once

#include "platform/display/group.h"

#include <QString>

namespace vellinor {

struct MealAction {
    QString label;
    Action start;
};

void addMealActionPanel(Group& group, const QString& mealName, const std::vector<MealAction>& actions);

} // namespace vellinor
