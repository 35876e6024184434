/*
 * Passes the app's requests on to the machine: text to Qt's clipboard, and web addresses through
 * openUrl() to the host's browser. Store and rating pages get their address from storeAddress()
 * and take that same path.
 */
#include "platform/system.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace vellinor {

void System::copyText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

std::optional<QString> System::pasteText()
{
    const QMimeData* content = QGuiApplication::clipboard()->mimeData();
    // Copied files and links can offer text as well as URLs, and count as no text here.
    const bool isText = content && content->hasText() && !content->hasUrls();
    return isText ? std::optional(content->text()) : std::nullopt;
}

void System::openUrl(const QString& address) const
{
    if (const QString scheme = QUrl(address).scheme(); scheme == "http" || scheme == "https")
        host.openInBrowser(address);
    else
        qInfo("Not a web address: %s", qUtf8Printable(address));
}

void System::showStorePage(const QString& androidPackageName, const QString& iOSAppId) const
{
    openUrl(storeAddress(androidPackageName, iOSAppId));
}

void System::showRating(const QString& androidPackageName, const QString& iOSAppId) const
{
    openUrl(storeAddress(androidPackageName, iOSAppId) + (device.isAndroid() ? "" : "?action=write-review"));
}

void System::requestTracking()
{
    // The exchange makes only the first request log.
    if (std::exchange(tracking, Tracking::denied) == Tracking::notDetermined)
        qInfo("Tracking permission: denied");
}

QString System::storeAddress(const QString& androidPackageName, const QString& iOSAppId) const
{
    // Encoding keeps a character such as & in the name from starting another parameter.
    if (device.isAndroid())
        return "https://play.google.com/store/apps/details?id=" + QUrl::toPercentEncoding(androidPackageName);
    return "https://apps.apple.com/app/id" + QUrl::toPercentEncoding(iOSAppId);
}

} // namespace vellinor
