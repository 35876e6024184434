// Short ways to write colours.
#pragma once

#include <QColor>

#include <algorithm>

namespace vellinor {

// Components from 0 to 1; what lies beyond is clamped.
inline QColor rgb(double red, double green, double blue, double alpha = 1)
{
    // Callers may compute components beyond the range, as brightened() does with a factor above 1:
    // 0.5 times 3 gives 1.5, which becomes 1.
    const auto unit = [](double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0)); };
    return QColor::fromRgbF(unit(red), unit(green), unit(blue), unit(alpha));
}

inline QColor rgb255(double red, double green, double blue, double alpha = 1)
{
    // Only the colour components are divided; alpha is still given from 0 to 1.
    return rgb(red / 255, green / 255, blue / 255, alpha);
}

inline QColor grey(double level, double alpha = 1)
{
    return rgb(level, level, level, alpha);
}

inline QColor withAlpha(const QColor& color, double alpha)
{
    // The new alpha replaces the colour's own and is not multiplied with it.
    return rgb(color.redF(), color.greenF(), color.blueF(), alpha);
}

// Each component times the factor.
inline QColor brightened(const QColor& color, double factor)
{
    // Alpha is kept, and black stays black whatever the factor.
    return rgb(color.redF() * factor, color.greenF() * factor, color.blueF() * factor, color.alphaF());
}

inline constexpr QColor white{255, 255, 255};
inline constexpr QColor black{0, 0, 0};
inline constexpr QColor transparent{0, 0, 0, 0};

} // namespace vellinor
