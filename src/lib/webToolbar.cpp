/*
 * Builds the bars beside a web view. The toolbar has five equal places across the screen: back,
 * forward, then the page's three tools. Its arrows act on the web view, and the web view's address
 * callback in turn sets how strongly they show. That callback refers to the two arrow images, so
 * they have to exist whenever the web view reports an address.
 */
#include "lib/webToolbar.h"

namespace vellinor {
namespace {

constexpr double buttonWidth = contentWidth / 5;
constexpr double ruleGrey = 0.85;

} // namespace

double webBarBottom(const App& app)
{
    return app.geometry.topBgY0 + 35 * app.platform.display.aspectFactor();
}

WebToolbar::WebToolbar(Group& parent, App& app, WebView& webView, const Options& options) : View(parent, app)
{
    WebTool arrow{.icon = "lib/webView/webBack.png", .size = {29.4, 30.8}, .alpha = options.historyAlpha};
    arrow.onRelease = [&webView] { webView.back(); };
    Image& back = addTool(0, options.face, arrow);
    // The same WebTool serves both arrows. addTool() has already copied the back action into its
    // button, so replacing it here changes only the forward one, whose icon is the back icon
    // mirrored.
    arrow.onRelease = [&webView] { webView.forward(); };
    Image& forward = addTool(1, options.face, arrow, true);
    for (int place = 2; const WebTool& tool : options.tools)
        addTool(place++, options.face, tool);

    // The rules stand on the four inner borders between buttons, at multiples of 320 / 5 = 64.
    // They have to be changed along with the number of places.
    for (const double x : {64, 128, 192, 256})
        add<Line>({.from = {x, geometry.topBgY0}, .to = {x, webBarBottom(app)}, .color = grey(ruleGrey)});
    addRule(webBarBottom(app));

    webView.setOnAddress([&webView, &back, &forward] {
        back.setAlpha(webView.canGoBack() ? 1 : dimmed);
        forward.setAlpha(webView.canGoForward() ? 1 : dimmed);
    });
}

void WebToolbar::addRule(double y)
{
    add<Line>({.from = {0, y}, .to = {contentWidth, y}, .color = grey(ruleGrey)});
}

Image& WebToolbar::addTool(int place, Button::Options face, const WebTool& tool, bool mirrored)
{
    // The face is a copy, so one look can serve all five buttons while size, position and action
    // are filled in here.
    face.width = buttonWidth;
    face.height = webBarBottom(app) - geometry.topBgY0;
    // The position is the button's centre, hence the half: place 2 gives 2.5 * 64 = 160, the
    // middle of the screen.
    face.x = (place + 0.5) * buttonWidth;
    face.y = geometry.topBgY0 + face.height / 2;
    face.onRelease = tool.onRelease;
    return add<Button>(face).add<Image>({.name = tool.icon,
                                         .width = tool.size.width(),
                                         .height = tool.size.height() * k,
                                         .mirrored = mirrored,
                                         .alpha = tool.alpha});
}

Button& addReturnBar(const App& app, Group& group, double top, double height, Action onRelease)
{
    return group.add<Button>({.label = "返 回",
                              .y = top,
                              .width = contentWidth,
                              .height = height,
                              .anchor = anchor::topLeft,
                              .fill = app.theme.accent(),
                              .pressedFill = brightened(app.theme.accent(), 0.8),
                              .size = 18,
                              .onRelease = std::move(onRelease)});
}

} // namespace vellinor
