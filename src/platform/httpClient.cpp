/*
 * Sends requests through one Qt network manager and gathers each reply in an HttpReply shared by
 * its lambdas. start makes the request, receive adds the body as it comes, and when the reply
 * finishes, conclude sorts the outcome and the handler runs through the scheduler. A time-out and
 * an oversized body both abort the reply, so they end on that same path.
 */
#include "platform/httpClient.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace vellinor {
namespace {

QHttpMultiPart* newFormData(const FilePart& file)
{
    // A quotation mark becomes %22, so it cannot end the value early.
    const auto quoted = [](const QString& text) { return '"' + text.toUtf8().toPercentEncoding() + '"'; };
    QHttpPart part;
    part.setRawHeader("Content-Disposition",
                      "form-data; name=" + quoted(file.field) + "; filename=" + quoted(file.fileName));
    part.setRawHeader("Content-Type", file.contentType.toUtf8());
    part.setBody(file.content);

    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    form->append(part);
    return form;
}

void receive(QNetworkReply& reply, HttpReply& result, qsizetype maxBodySize)
{
    result.body += reply.readAll();
    if (result.body.size() > maxBodySize) {
        // The flag and the empty body come before abort, which emits finished at once and so runs
        // conclude and the handler on this result.
        result.isCutOff = true;
        result.body.clear();
        reply.abort();
    }
}

// A reply that sends the request elsewhere is not followed: the service would have it carry the user's
// data to a host that nobody chose, or take a file from there.
bool isRedirect(int status)
{
    return status >= 300 && status < 400;
}

void conclude(const QNetworkReply& reply, HttpReply& result)
{
    // Qt reports a status outside 2xx as an error too, but those are numbered above the proxy errors.
    const bool isBroken =
        reply.error() != QNetworkReply::NoError && reply.error() <= QNetworkReply::UnknownProxyError;
    result.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (isRedirect(result.status))
        result.body.clear();
    // A 404 is error 203, above the last proxy error at 199, so it counts as an answer. An abort
    // for size is a cancelled operation and would count as broken, hence the check of isCutOff.
    // Status 0 means that no response header came.
    result.isNetworkError = !result.isCutOff && (isBroken || result.status == 0 || isRedirect(result.status));
    result.errorText = reply.error() == QNetworkReply::NoError ? QString() : reply.errorString();
}

} // namespace

HttpClient::HttpClient(Scheduler& scheduler) : scheduler(scheduler) {}

HttpClient::~HttpClient()
{
    // The lambdas use this client, so none may run once it is being destroyed. Requests still open
    // then end without their handler.
    if (network) {
        for (const auto* reply : network->findChildren<QNetworkReply*>())
            reply->disconnect(network.get());
    }
}

void HttpClient::send(const HttpRequest& request, Handler handler)
{
    QNetworkReply* reply = start(request);
    const auto result = std::make_shared<HttpReply>();
    const TimerId timeout = scheduler.every(result, request.timeout, 1, [reply] { reply->abort(); });
    ++pending;

    if (request.onBegan) {
        QObject::connect(
            reply, &QNetworkReply::metaDataChanged, network.get(),
            [this, began = request.onBegan] { scheduler.handleEvent(began); }, Qt::SingleShotConnection);
    }
    QObject::connect(reply, &QNetworkReply::readyRead, network.get(),
                     [reply, result, limit = request.maxBodySize] { receive(*reply, *result, limit); });
    QObject::connect(reply, &QNetworkReply::finished, network.get(),
                     [this, reply, result, timeout, handler = std::move(handler)] {
                         --pending;
                         // Stopped before the reply is deleted, since the timer's action would
                         // abort it.
                         scheduler.cancel(timeout);
                         reply->deleteLater();
                         conclude(*reply, *result);
                         scheduler.handleEvent([&] { handler(*result); });
                     });
}

QNetworkReply* HttpClient::start(const HttpRequest& request)
{
    // Made on first use: it starts a thread and loads the TLS library.
    if (!network) {
        network = std::make_unique<QNetworkAccessManager>();
        network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }

    QNetworkRequest message{QUrl(request.url)};
    for (const auto& [name, value] : request.headers)
        message.setRawHeader(name, value);
    if (!request.file)
        return network->get(message);

    QHttpMultiPart* form = newFormData(*request.file);
    QNetworkReply* reply = network->post(message, form);
    // The form must last until it is sent, and now goes when the reply is deleted.
    form->setParent(reply);
    return reply;
}

} // namespace vellinor
