// The bar across the top of a screen, and what stands on it.
#pragma once

#include "lib/app.h"
#include "platform/widgets/button.h"

namespace vellinor {

Rect& addTopBar(const App& app, const QString& title, double x, Group& group);

// For a screen that gives addTopBar() no title because it needs the text itself.
Text& addBarTitle(const App& app, const QString& title, Group& group, double x = centreX,
                  Font font = Font::regular);

Button& backBtn(const App& app, Action onRelease, Group& group);

// The position or count at the bar's right end, such as "3/20".
Text& addBarCounter(const App& app, const QString& text, Group& group);

struct BarButton {
    QString label;
    std::optional<double> x; // by default at the bar's right end
    double width = 44;
    double size = 13;
    QColor pressedFill = grey(0.5, 0.3);
    Action onRelease;
};

// Transparent and as high as the bar. An icon is added to the button itself, at 0, 0.
Button& addBarButton(const App& app, Group& group, const BarButton& button);

} // namespace vellinor
