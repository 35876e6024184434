/*
 * Serves HTTP on a free loopback port and gives each request the one reply set at that moment.
 * Data stays in the socket until the request is whole; it is then noted, answered and the
 * connection closed.
 */
#include "driver/cannedServer.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include <stdexcept>

namespace vellinor {
namespace {

bool isWhole(const QByteArray& request)
{
    static const QRegularExpression lengthHeader(R"((?i)\ncontent-length: *(\d+))");
    const qsizetype headEnd = request.indexOf("\r\n\r\n");
    // Without the header the capture is empty and reads as 0, so a GET is whole at its blank line.
    // With a head of 60 bytes and a length of 5, 69 bytes are needed.
    const int bodySize = lengthHeader.match(request.left(headEnd)).captured(1).toInt();
    return headEnd >= 0 && request.size() >= headEnd + 4 + bodySize;
}

} // namespace

CannedServer::CannedServer() : server(std::make_unique<QTcpServer>())
{
    if (!server->listen(QHostAddress::LocalHost))
        throw std::runtime_error("cannot listen on loopback");
    QObject::connect(server.get(), &QTcpServer::newConnection, [this] {
        QTcpSocket* client = server->nextPendingConnection();
        QObject::connect(client, &QTcpSocket::readyRead, [this, client] { serve(*client); });
    });
}

CannedServer::~CannedServer() = default;

QString CannedServer::url() const
{
    return QString("http://127.0.0.1:%1").arg(server->serverPort());
}

void CannedServer::serve(QTcpSocket& client)
{
    // A request may arrive in several parts, each with its own readyRead. Peeking leaves the parts
    // in place for the next call.
    if (!isWhole(client.peek(client.bytesAvailable())))
        return;
    requests << QString(client.readAll()).section(' ', 0, 1);
    // The request is already noted, so a test can see it even when no answer comes.
    if (!reply)
        return;
    const QByteArray location = reply->location.isEmpty() ? "" : "Location: " + reply->location + "\r\n";
    client.write("HTTP/1.1 " + QByteArray::number(reply->status) + " Canned\r\nConnection: close\r\n" +
                 "Content-Type: text/html; charset=utf-8\r\n" + location +
                 "Content-Length: " + QByteArray::number(reply->body.size()) + "\r\n\r\n" + reply->body);
    client.disconnectFromHost();
}

} // namespace vellinor
