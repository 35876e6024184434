/*
 * Shows a web page in a native frame on the display. The page comes from a module loaded at run
 * time, or is an empty one when that fails, so the view's methods can call it without a check.
 * Address changes come back through a callback that runs as an event of the scheduler.
 */
#include "platform/web/webView.h"

#include "platform/display/display.h"
#include "platform/web/webPage.h"

#include <QLibrary>
#include <QWidget>

namespace vellinor {
namespace {

// In the pixels of a page, which is zoomed so that it looks the same in a window of any size.
constexpr double phoneWidth = 390;

class EmptyPage : public WebPage {
public:
    void request(const QString&) override {}
    void showPicture(const QString&) override {}
    void back() override {}
    void forward() override {}
    void reload() override {}
    bool canGoBack() const override { return false; }
    bool canGoForward() const override { return false; }
};

// The module stays loaded for the life of the process.
std::unique_ptr<WebPage> newPage(const QString& modulePath, const WebPage::Setup& setup)
{
    QLibrary module(modulePath);
    // Resolving loads the library first, and gives null both when the file cannot be loaded and
    // when it lacks the symbol.
    if (const auto entry = module.resolve("vellinorNewWebPage"))
        return std::unique_ptr<WebPage>(reinterpret_cast<decltype(&vellinorNewWebPage)>(entry)(setup));
    qInfo("No web engine: %s", qUtf8Printable(module.errorString()));
    return std::make_unique<EmptyPage>();
}

QWidget* newFrame()
{
    auto* frame = new QWidget;
    frame->setPalette(QPalette(white, white));
    // Without this, a child widget leaves its background to its parent and the white palette is
    // not painted.
    frame->setAutoFillBackground(true);
    return frame;
}

} // namespace

WebView::WebView(Group& parent, const Options& options)
    : NativeObject(parent, newFrame(), {0, options.top}, {contentWidth, options.bottom - options.top},
                   anchor::topLeft)
{
    // Reads onAddress at each report, so it may be set after construction, and drops reports once
    // the view is removed.
    const auto report = [this] {
        if (onAddress && !isRemoved())
            display.scheduler.handleEvent(onAddress);
    };
    // The zoom makes the frame phoneWidth page pixels wide: a widget of 585 pixels gives 585 / 390
    // = 1.5.
    page = newPage(display.webEngineModule,
                   {.frame = widget(), .zoom = widget().width() / phoneWidth, .onAddress = report});
}

WebView::~WebView() = default;

void WebView::request(const QString& address)
{
    lastRequested = address;
    page->request(address);
}

void WebView::showPicture(const QString& path)
{
    lastRequested = path;
    page->showPicture(path);
}

void WebView::back()
{
    page->back();
}

void WebView::forward()
{
    page->forward();
}

void WebView::reload()
{
    page->reload();
}

bool WebView::canGoBack() const
{
    return page->canGoBack();
}

bool WebView::canGoForward() const
{
    return page->canGoForward();
}

} // namespace vellinor
