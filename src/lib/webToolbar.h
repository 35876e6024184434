// The bars that stand beside a web view: the toolbar of five buttons, and the "返 回" bar.
#pragma once

#include "lib/screen.h"
#include "platform/web/webView.h"

namespace vellinor {

// Under the top inset, down to here.
double webBarBottom(const App& app);

struct WebTool {
    QString icon;
    QSizeF size; // the height is times k
    double alpha = 1;
    Action onRelease;
};

// Back and forward, dimmed while they lead nowhere, and three tools of the page's own.
class WebToolbar : public View {
public:
    struct Options {
        Button::Options face;    // the look of every button
        double historyAlpha = 1; // of back and forward, until the first address is known
        std::array<WebTool, 3> tools;
    };

    static constexpr double dimmed = 0.3;

    WebToolbar(Group& parent, App& app, WebView& webView, const Options& options);

    void addRule(double y);

private:
    Image& addTool(int place, Button::Options face, const WebTool& tool, bool mirrored = false);
};

Button& addReturnBar(const App& app, Group& group, double top, double height, Action onRelease);

} // namespace vellinor
