// The service as its tests meet it: a fresh one on loopback, and the requests that they send it.
#pragma once

#include "service/database.h"
#include "support/servicePaths.h"
#include "support/serviceProcess.h"
#include "support/testing.h"

#include <QCryptographicHash>
#include <QDir>
#include <QUrl>
#include <httplib.h>

#include <latch>
#include <poll.h>

namespace vellinor {

using namespace servicePaths;
using namespace std::string_literals;
inline const std::string formType = "multipart/form-data; boundary=cut";
inline constexpr size_t limit = size_t{8} << 20;

using Reply = std::pair<int, std::string>; // status 0 when none came
inline const Reply stored{200, "OK"};
inline const Reply notFound{404, "Not Found"};

inline Reply replyOf(const httplib::Result& result)
{
    return result ? Reply(result->status, result->body) : Reply(0, to_string(result.error()));
}

inline std::string part(const std::string& name, const std::string& content,
                        const std::string& field = "myfile")
{
    return "--cut\r\nContent-Disposition: form-data; name=\"" + field + "\"; filename=\"" + name +
           "\"\r\nContent-Type: application/json\r\n\r\n" + content + "\r\n";
}

inline std::string form(const std::string& parts)
{
    return parts + "--cut--\r\n";
}

inline std::string jsonOfSize(size_t size)
{
    return '[' + std::string(size - 2, ' ') + ']';
}

inline std::string sha256Of(const std::string& text)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

struct ServiceTest : Test {
    explicit ServiceTest(const QByteArray& feed = {}, const QStringList& options = {})
        : service(feed, options)
    {
        std::signal(SIGPIPE, SIG_IGN);
        // The client library reads addresses and replies with patterns that it makes at its first use,
        // which are then made here rather than on the threads of a test, where ThreadSanitizer cannot
        // follow them.
        static_cast<void>(get(feedPath));
    }

    // What the service said, such as a report of ThreadSanitizer, helps to read a failure.
    void TearDown() override
    {
        if (HasFailure())
            std::cerr << service.files().text("errors.txt").toStdString();
    }

    httplib::Client client() const
    {
        httplib::Client client(address);
        client.set_read_timeout(std::chrono::minutes(1));
        client.set_write_timeout(std::chrono::minutes(1));
        return client;
    }

    Reply get(const std::string& path) const { return replyOf(client().Get(path)); }

    Reply post(const std::string& path, const std::string& body, const std::string& header = "Vellinor") const
    {
        return replyOf(client().Post(path, {{"Customer-Header", header}}, body, formType));
    }

    Reply upload(const std::string& path, const std::string& name, const std::string& content) const
    {
        return post(path, form(part(name, content)));
    }

    Reply shareInChunks(const httplib::ContentProviderWithoutLength& body) const
    {
        return replyOf(client().Post(bankUploadPath, {{"Customer-Header", "Vellinor"}}, body, formType));
    }

    Reply shareInChunks(const std::string& name, const std::string& content) const
    {
        return shareInChunks([body = form(part(name, content))](size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size());
            sink.done();
            return true;
        });
    }

    std::optional<std::string> runSql(const char* sql) const
    {
        return Database(service.files().path("data/service.db").toStdString()).run(sql);
    }

    // As an older service stored it, under a plain SHA-256 digest of its name.
    void storeBackupUnderOldDigest(const std::string& name, const std::string& content) const
    {
        const std::string sql =
            "INSERT INTO backups VALUES ('" + sha256Of(name) + "', strftime('%s', 'now'), '" + content + "')";
        runSql(sql.c_str());
    }

    // Every byte that the service has stored or logged.
    std::string traces() const
    {
        QByteArray bytes = service.files().text("errors.txt").toUtf8();
        for (const QString& name : QDir(service.files().path("data")).entryList(QDir::Files))
            bytes += name.toUtf8() + service.files().directory().read("data/" + name).value();
        return bytes.toStdString();
    }

    // A connection that has sent these bytes and sends no more.
    // A small receive buffer keeps a reply that is not read from piling up in the system.
    int connectAndSend(const std::string& bytes, int receiveBuffer = 0) const
    {
        const sockaddr_in peer{AF_INET, htons(QUrl(service.url()).port()), {htonl(INADDR_LOOPBACK)}};
        const timeval patience{.tv_sec = 60};
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (receiveBuffer > 0)
            setsockopt(connection, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&peer), sizeof peer), 0);
        EXPECT_EQ(send(connection, bytes.data(), bytes.size(), 0), std::ssize(bytes));
        return connection;
    }

    // All that comes back on the connection until the service closes it.
    static std::string readToEnd(int connection)
    {
        std::string reply;
        std::array<char, 4096> bytes{};
        for (ssize_t count; (count = recv(connection, bytes.data(), bytes.size(), 0)) > 0;)
            reply.append(bytes.data(), count);
        close(connection);
        return reply;
    }

    ServiceProcess service;
    const std::string address = service.url().toStdString();
};

// Whether the peer has closed the connection, without waiting for it.
inline bool isClosed(int connection)
{
    char byte = 0;
    const ssize_t count = recv(connection, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
    return count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

} // namespace vellinor
