/*
 * Keeps app-wide state and what is stored of it in step.
 */
#include "lib/app.h"

#include "core/store/userOptions.h"

namespace vellinor {

void App::goBack()
{
    if (previousPage)
        goTo(*previousPage);
}

void App::applyTheme()
{
    // The dark 0.95 gives 0.05, and 0 gives 1.
    theme.mainBgColor = std::min(std::abs(1 - settings.readNumber(option::darkTheme.key)), 1.0);
    platform.display.setBackground(theme.background());
}

double App::saveUsageTime()
{
    // sumUsedTime stays as it was, so repeated calls count nothing twice.
    const double total = sumUsedTime + static_cast<double>(platform.clock.sinceLaunch().count());
    settings.hold("sumUsedTime", total);
    return total;
}

void App::setResumeRecord(const ResumeRecord& record)
{
    LLLLL = record;
    saveResumeRecord(tables, record);
}

} // namespace vellinor
