// A loopback server for the replies that the real service never gives, such as a proxy's error page, and
// for the pages of outside sites. It answers while the driver waits.
#pragma once

#include <QStringList>

#include <memory>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace vellinor {

class CannedServer {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray location; // sent when given, as by a redirect
    };

    CannedServer();
    ~CannedServer();

    QString url() const;

    // What every request gets; without one, the server stays silent.
    std::optional<Reply> reply;

    // Such as "GET /apps/quiz/count.php", each once it has arrived whole.
    QStringList requests;

private:
    void serve(QTcpSocket& client);

    std::unique_ptr<QTcpServer> server;
};

} // namespace vellinor
