// The latest days of the calorie log, each held against the daily target.
#pragma once

#include "core/calories/calorieLog.h"
#include "lib/screen.h"

namespace vellinor {

class CalorieListScreen : public Screen {
public:
    using Screen::Screen;
    void build() override;

private:
    void addDays(Group& list);
    void addDayRow(Group& list, int index, double target);
    void addSummary(Group& list, int dayCount, double sum, double target);
    void addHeaderButtons();
    double rowY(int index) const { return (32 + 50 * index) * k; }

    void startDay();
    void openDay(int position);

    CalorieLog log{app.tables};
    QDate today = app.platform.clock.now().date();
};

} // namespace vellinor
