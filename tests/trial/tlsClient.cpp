// The app's side of the trials behind the proxy: requests over TLS, from an address of loopback.
#include "trial/loadClient.h"

#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslSocket>

namespace vellinor::trial {
namespace {

constexpr int patienceMilliseconds = 60'000;

int securePort = 0;
QList<QSslCertificate> trusted;

Answer askOverTls(const std::string& source, const std::vector<std::string_view>& parts)
{
    const auto start = std::chrono::steady_clock::now();
    QSslSocket socket;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(trusted);
    socket.setSslConfiguration(configuration);
    std::string reply;
    if (socket.bind(QHostAddress(QString::fromStdString(source)))) {
        socket.connectToHostEncrypted("127.0.0.1", static_cast<quint16>(securePort), "localhost");
        bool isSent = socket.waitForEncrypted(patienceMilliseconds);
        for (const std::string_view part : parts)
            isSent =
                isSent && socket.write(part.data(), static_cast<qint64>(part.size())) == std::ssize(part);
        while (isSent && socket.bytesToWrite() > 0)
            isSent = socket.waitForBytesWritten(patienceMilliseconds);
        while (isSent && socket.waitForReadyRead(patienceMilliseconds))
            reply += socket.readAll().toStdString();
        reply += socket.readAll().toStdString();
    }
    Answer answer = parseReply(reply);
    answer.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return answer;
}

} // namespace

void speakTlsTo(int port, const std::string& certificateFile)
{
    securePort = port;
    trusted = QSslCertificate::fromPath(QString::fromStdString(certificateFile));
}

Answer askAsApp(const std::string& source, int port, const std::vector<std::string_view>& parts)
{
    return securePort != 0 ? askOverTls(source, parts) : ask(source, port, parts);
}

Answer uploadAsApp(const std::string& source, int port, std::string_view path, std::string_view fileName,
                   std::string_view content)
{
    const UploadFrame frame = uploadFrame(path, fileName, content.size());
    return askAsApp(source, port, {frame.head, content, frame.tail});
}

} // namespace vellinor::trial
