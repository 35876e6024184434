// The rest of what a phone offers: the clipboard, the browser, the store, permissions and quitting.
#pragma once

#include "platform/device.h"
#include "platform/scheduler.h"

#include <QString>

namespace vellinor {

// Where the app meets the machine. A test brings its own clock and keeps the browser closed.
struct Host {
    const Clock& clock;
    std::function<void(const QString& address)> openInBrowser;
    Action quit;
    QString webEngineModule; // the file
};

class System {
public:
    enum class Tracking { notDetermined, denied };

    // How a phone is asked to show its own bars. A window has none, so this is only kept.
    struct Bars {
        QString statusBar;
        QString androidSystemUiVisibility;
    };

    System(const Device& device, Host host) : device(device), host(std::move(host)) {}

    static void copyText(const QString& text);

    // Nothing when the clipboard holds no text.
    static std::optional<QString> pasteText();

    // Opens http and https addresses only.
    void openUrl(const QString& address) const;

    // The store pop-ups open the web page of the device's store.
    void showStorePage(const QString& androidPackageName, const QString& iOSAppId) const;
    void showRating(const QString& androidPackageName, const QString& iOSAppId) const;

    // Nothing here tracks anyone, so there is nothing to ask the user and a request ends in `denied`.
    Tracking trackingStatus() const { return tracking; }
    void requestTracking();

    void quit() const { host.quit(); }

    Bars bars;

private:
    QString storeAddress(const QString& androidPackageName, const QString& iOSAppId) const;

    Device device;
    Host host;
    Tracking tracking = Tracking::notDetermined;
};

} // namespace vellinor
