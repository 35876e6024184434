#include "core/store/preferences.h"

namespace vellinor {

double quizLabelSize(const SettingsStore& settings)
{
    constexpr double largestDrawable = 200;
    const double size = settings.readNumber("quizLabelSize");
    return size >= 1 && size <= largestDrawable ? size : 16.5;
}

int starType(const SettingsStore& settings)
{
    const int type = settings.readInteger("starType");
    return type >= 0 && type < starIconCount ? type : 0;
}

QString starImage(int starType)
{
    return QString("images/star%1.png").arg(2 * starType + 1);
}

} // namespace vellinor
