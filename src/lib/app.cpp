#include "lib/app.h"

namespace vellinor {

void App::goBack()
{
    if (previousPage)
        goTo(*previousPage);
}

void App::applyTheme()
{
    theme.mainBgColor = std::min(std::abs(1 - settings.readNumber("page07_mode11")), 1.0);
    platform.display.setBackground(theme.background());
}

double App::saveUsageTime()
{
    const double total = sumUsedTime + static_cast<double>(platform.clock.sinceLaunch().count());
    settings.writeSetting("sumUsedTime", total);
    return total;
}

void App::setResumeRecord(const ResumeRecord& record)
{
    LLLLL = record;
    saveResumeRecord(tables, record);
}

} // namespace vellinor
