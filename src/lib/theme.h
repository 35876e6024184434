// The light or dark theme, the accent colour, and the colours that screens share.
#pragma once

#include "core/edition/editionConfig.h"
#include "platform/display/color.h"

#include <cmath>

namespace vellinor {

// The dark theme's surfaces, from back to front.
inline constexpr QColor nightBackground{25, 28, 40};
inline constexpr QColor nightPanel{29, 39, 52};
inline constexpr QColor nightBar{37, 53, 78};
inline constexpr QColor nightCard{63, 75, 91};

inline constexpr QColor goldColor{246, 204, 98};

struct Theme {
    double mainBgColor = 1;
    AccentColor accentColor;

    bool isDark() const { return mainBgColor <= 0.5; }

    template <typename T>
    T pick(T light, T dark) const
    {
        return isDark() ? dark : light;
    }

    QColor accent(double alpha = 1) const
    {
        return rgb(accentColor.rgb1, accentColor.rgb2, accentColor.rgb3, alpha);
    }
    QColor background() const { return pick(grey(mainBgColor), nightBackground); }

    // The grey that lies `contrast` away from the background: at 1, black or nearly white.
    QColor ink(double contrast = 1, double alpha = 1) const
    {
        return grey(std::abs(contrast - mainBgColor), alpha);
    }

    // Bars, and with some `nightBrightness` the buttons, have the accent colour only by day.
    QColor bar(double nightBrightness = 1) const
    {
        return pick(accent(), brightened(nightBar, nightBrightness));
    }

    QColor divider() const { return grey(pick(0.91, 0.28)); }
    QColor pressedRow() const { return pick(brightened(accent(0.2), 0.8), grey(0.5, 0.3)); }
    QColor chosenRow(double dayAlpha = 0.15) const
    {
        return pick(accent(dayAlpha), rgb(0.4, 0.55, 0.65, 0.18));
    }
};

} // namespace vellinor
