// The app's side of its web service. The activity indicator shows until the reply has been handled,
// which happens even if the screen that asked has gone by then.
#pragma once

#include "lib/app.h"

namespace vellinor {

// What the user is told when the service cannot be reached, and when it did not store an upload.
inline constexpr auto connectionFailedNotice = "連線失敗，請稍後在試。";
inline constexpr auto uploadFailedNotice = "上傳失敗，請稍後在試。";

// `path` lies under the service's base address, as in "/apps/quiz/count.php".
QString serviceAddress(const App& app, const QString& path);

void askService(App& app, const HttpRequest& request, HttpClient::Handler onReply);

enum class UploadOutcome { stored, refused, unreachable };

void uploadFile(App& app, const QString& path, const QString& fileName, const QByteArray& content,
                std::function<void(UploadOutcome)> onOutcome);

struct Download {
    enum class Outcome { received, notFound, unreachable };

    Outcome outcome;    // by the status alone
    QByteArray content; // empty when it was too large to be what was asked for
};

// The file is only held in memory: the caller checks it before anything stored is replaced.
void downloadFile(App& app, const QString& folder, const QString& fileName, milliseconds timeout,
                  std::function<void(const Download&)> onOutcome);

} // namespace vellinor
