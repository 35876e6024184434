// The calorie log's two settings, with the energy-need calculator one screen to their right.
#pragma once

#include "core/calories/calorieGoal.h"
#include "lib/screen.h"

namespace vellinor {

class LogSettingsPanel : public View {
public:
    LogSettingsPanel(Group& parent, App& app);

private:
    struct Field {
        CalorieSetting setting;
        QString caption;
        QString prompt;
        QString unit;
    };

    void addField(const Field& field, double y);
    void addCalculatorButton(double y);
    void edit(const Field& field, Text& value);
    void slideTo(double x);
    void close();

    Group& pages = add<Group>();
    bool isChanged = false;
};

} // namespace vellinor
