// The touchable shapes that recur on many screens.
#pragma once

#include "platform/widgets/button.h"

namespace vellinor {

struct PillButton {
    QString label;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    QColor fill;
    double pressedAlpha = 0.6;         // of the fill
    std::optional<QColor> pressedFill; // in its place
    double size = 15;
    Font font = Font::bold;
    QColor labelColor = white;
    std::optional<QColor> pressedLabelColor;
    Action onRelease;
};

Button& addPillButton(Group& group, const PillButton& button);

// Covers the whole screen and lets touches through.
Rect& addVeil(Group& group, const QColor& color);

// Covers the whole screen and takes every touch; one that ends on it calls `onTap`, if given.
Rect& addBackdrop(Group& group, const QColor& color, Action onTap = {});

} // namespace vellinor
