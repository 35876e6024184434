// What the web engine's module gives the app. The engine triples the memory of a bare window, so
// nothing links it: the module is loaded when the first page opens.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace vellinor {

class WebPage {
public:
    struct Setup {
        QWidget& frame; // which the page fills, and must not outlive
        double zoom = 1;
        std::function<void()> onAddress;
    };

    virtual ~WebPage() = default;

    virtual void request(const QString& address) = 0;
    virtual void showPicture(const QString& path) = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual void reload() = 0;
    virtual bool canGoBack() const = 0;
    virtual bool canGoForward() const = 0;
};

// The module's one entry. The caller owns the page.
extern "C" WebPage* vellinorNewWebPage(const WebPage::Setup& setup);

} // namespace vellinor
