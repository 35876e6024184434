// A native view of web pages, as wide as the screen. A page gets no local files, downloads or device
// permissions. Without the web engine the view stays empty, and the console says why.
#pragma once

#include "platform/widgets/nativeObject.h"

#include <QString>

namespace vellinor {

class WebPage;

class WebView : public NativeObject {
public:
    struct Options {
        double top = 0;
        double bottom = contentHeight;
    };

    WebView(Group& parent, const Options& options);
    ~WebView() override;

    // Opens http and https addresses only.
    void request(const QString& address);

    // Shows that file, and from then on nothing else.
    void showPicture(const QString& path);

    // The address or file that the app last asked for, wherever the user has gone from there.
    const QString& requested() const { return lastRequested; }

    // A step that cannot be made is ignored.
    void back();
    void forward();
    void reload();
    bool canGoBack() const;
    bool canGoForward() const;

    // Called whenever the view has gone to an address.
    void setOnAddress(Action action) { onAddress = std::move(action); }

private:
    QString lastRequested;
    Action onAddress;
    std::unique_ptr<WebPage> page;
};

} // namespace vellinor
