// What the calorie screens share. They are dark in either theme.
#pragma once

#include "core/calories/calorieGoal.h"
#include "lib/inputPanel.h"
#include "lib/screen.h"
#include "platform/widgets/scrollView.h"

namespace vellinor {

// The background, and the header with its title and back button. Returns the list below the header.
ScrollView& addCaloriePage(App& app, Group& group, const QString& title);

// Gives the options the look of a row: a thin frame that fills while it is pressed.
Button& addFramedButton(Group& group, Button::Options options);

struct NumberQuestion {
    QString title = "提示";
    QString prompt;
    TypedRange range;
    std::function<bool(double)> onNumber; // true closes the dialog
};

void askForNumber(Group& group, const NumberQuestion& question);

} // namespace vellinor
