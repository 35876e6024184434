#include "support/serviceProcess.h"

#include <QFileInfo>
#include <QUrl>

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>

namespace vellinor {

ServiceProcess::ServiceProcess(const QByteArray& feed, QStringList moreOptions)
    : options(std::move(moreOptions))
{
    options << "--data" << scratch.path("data");
    if (!feed.isEmpty()) {
        scratch.write("feed.json", feed);
        options << "--feed" << scratch.path("feed.json");
    }
    process.setStandardErrorFile(scratch.path("errors.txt"), QIODevice::Append);
    // A test that crashes takes its service with it.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    start("127.0.0.1:0");
}

QString ServiceProcess::program()
{
    return QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).path() + "/vellinor-service";
}

void ServiceProcess::stop()
{
    process.kill();
    process.waitForFinished();
}

void ServiceProcess::restart()
{
    stop();
    start(QUrl(baseUrl).authority());
}

void ServiceProcess::start(const QString& address)
{
    const QString announcement = "listening on ";
    process.start(program(), options + QStringList{"--listen", address});
    while (!process.canReadLine() && process.waitForReadyRead()) {
    }
    const QString line = process.readLine().trimmed();
    if (!line.startsWith(announcement))
        throw std::runtime_error((program() + " did not start: " + scratch.text("errors.txt")).toStdString());
    baseUrl = line.sliced(announcement.size());
}

} // namespace vellinor
