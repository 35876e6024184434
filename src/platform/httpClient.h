// HTTP requests that never block the screen. The app owns them, so a reply is handled even when the
// screen that asked has gone: a handler holds what it needs of a screen by a Handle.
#pragma once

#include "platform/scheduler.h"

#include <QString>

#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace vellinor {

// The one part of a multipart form-data body.
struct FilePart {
    QString field;
    QString fileName;
    QString contentType;
    QByteArray content;
};

struct HttpRequest {
    QString url;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    std::optional<FilePart> file; // with one it is a POST, without one a GET
    milliseconds timeout = 30s;   // for the whole exchange
    qsizetype maxBodySize = 8 * 1024 * 1024;
    Action onBegan; // the reply has begun to arrive
};

struct HttpReply {
    bool isNetworkError = false; // no connection, a broken one, the time-out or a redirect
    QString errorText;
    int status = 0;
    QByteArray body;
    bool isCutOff = false; // the body was too large, and is dropped

    bool isSuccess() const { return !isNetworkError && status >= 200 && status < 300; }
};

class HttpClient {
public:
    using Handler = std::function<void(const HttpReply&)>;

    explicit HttpClient(Scheduler& scheduler);
    ~HttpClient();

    // The handler is called exactly once, and never from within this call.
    void send(const HttpRequest& request, Handler handler);

    int pendingCount() const { return pending; }

private:
    QNetworkReply* start(const HttpRequest& request);

    Scheduler& scheduler;
    std::unique_ptr<QNetworkAccessManager> network;
    int pending = 0;
};

} // namespace vellinor
