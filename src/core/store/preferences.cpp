/*
 * Reads shared settings with a fallback for values out of range, and saves them by holding them in
 * the settings store unchecked.
 */
#include "core/store/preferences.h"

namespace vellinor {
namespace {

constexpr auto quizLabelSizeKey = "quizLabelSize";
constexpr auto starTypeKey = "starType";

} // namespace

double quizLabelSize(const SettingsStore& settings)
{
    constexpr double largestDrawable = 200;
    const double size = settings.readNumber(quizLabelSizeKey);
    // Sizes 1 and 200 are kept; a missing size reads as 0 and gives 16.5.
    return size >= 1 && size <= largestDrawable ? size : 16.5;
}

void saveQuizLabelSize(const SettingsStore& settings, double size)
{
    settings.hold(quizLabelSizeKey, size);
}

int starType(const SettingsStore& settings)
{
    const int type = settings.readInteger(starTypeKey);
    return type >= 0 && type < starIconCount ? type : 0;
}

void saveStarType(const SettingsStore& settings, int starType)
{
    settings.hold(starTypeKey, starType);
}

QString starImage(int starType)
{
    // Type 0 gives star1.png, type 30 gives star61.png.
    return QString("images/star%1.png").arg(2 * starType + 1);
}

} // namespace vellinor
