/*
 * Sends the app's requests and turns raw replies into outcomes. Uploads and downloads both go
 * through askService(), which switches the activity indicator on, and off again when the reply
 * comes. Each wraps the caller's callback in a handler that judges the reply first, so those
 * callers deal with an outcome and not with statuses.
 */
#include "lib/webService.h"

#include "core/base/text.h"

#include <QDebug>
#include <QUrl>

namespace vellinor {
namespace {

UploadOutcome outcomeOfUpload(const HttpReply& reply)
{
    if (reply.isNetworkError) {
        qInfo("Network error!");
        return UploadOutcome::unreachable;
    }
    // A success status is not enough, because the service can also answer with the body "Error".
    // Such a reply counts as refused, as does a failing status.
    return reply.isSuccess() && reply.body != "Error" ? UploadOutcome::stored : UploadOutcome::refused;
}

Download::Outcome outcomeOfDownload(const HttpReply& reply)
{
    using enum Download::Outcome;
    if (!reply.isNetworkError && reply.status == 404)
        return notFound;
    // Only a 404 means that the file is missing. Other failing statuses, such as 500, are put
    // together with network errors.
    return reply.isSuccess() ? received : unreachable;
}

} // namespace

QString serviceAddress(const App& app, const QString& path)
{
    return addressUnder(app.edition.service, path);
}

void askService(App& app, const HttpRequest& request, HttpClient::Handler onReply)
{
    app.platform.dialogs.setActivityIndicator(true);
    app.platform.http.send(request, [&app, onReply = std::move(onReply)](const HttpReply& reply) {
        // The indicator goes off before the handler runs, so it is not left showing over a notice
        // that the handler opens.
        app.platform.dialogs.setActivityIndicator(false);
        onReply(reply);
    });
}

void uploadFile(App& app, const QString& path, const QString& fileName, const QByteArray& content,
                std::function<void(UploadOutcome)> onOutcome)
{
    const HttpRequest request{.url = serviceAddress(app, path),
                              .headers = {{"Customer-Header", app.edition.customerHeader.toUtf8()}},
                              .file = FilePart{"myfile", fileName, "application/json", content},
                              .timeout = 60s};
    askService(app, request, [fileName, onOutcome = std::move(onOutcome)](const HttpReply& reply) {
        // A reply may repeat the file's name, and that of a backup is the user's password.
        if (!reply.isNetworkError)
            qInfo().noquote() << "RESPONSE:"
                              << QString(reply.body.left(200)).remove(fileName.section('.', 0, 0));
        onOutcome(outcomeOfUpload(reply));
    });
}

void downloadFile(App& app, const QString& folder, const QString& fileName, milliseconds timeout,
                  std::function<void(const Download&)> onOutcome)
{
    // Only the file name is encoded, so the folder's slashes still separate: "a b.json" becomes
    // "a%20b.json", and a slash within the name would become "%2F".
    const HttpRequest request{.url = serviceAddress(app, folder + QUrl::toPercentEncoding(fileName)),
                              .headers = {{"Cache-Control", "no-cache"}},
                              .timeout = timeout};
    askService(app, request, [onOutcome = std::move(onOutcome)](const HttpReply& reply) {
        // The body is handed on for failures too, since takeDownload() looks at it when the
        // outcome is unreachable.
        onOutcome({outcomeOfDownload(reply), reply.body});
    });
}

} // namespace vellinor
