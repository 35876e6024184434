#include "support/serviceProcess.h"

#include <QFileInfo>
#include <QUrl>

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace vellinor {
namespace {

// Of any one file; the hard limit stays, so that the soft one can be raised again.
rlimit sizeLimit(bool isDiskFull)
{
    return {.rlim_cur = isDiskFull ? 0 : RLIM_INFINITY, .rlim_max = RLIM_INFINITY};
}

} // namespace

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
    process.setChildProcessModifier([this] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const rlimit fileSize = sizeLimit(isDiskFull);
        setrlimit(RLIMIT_FSIZE, &fileSize);
        std::signal(SIGXFSZ, SIG_IGN); // for what runs before the service's own main()
    });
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

void ServiceProcess::terminate()
{
    process.terminate();
    process.waitForFinished();
}

void ServiceProcess::setDiskFull(bool isFull)
{
    isDiskFull = isFull;
    const rlimit fileSize = sizeLimit(isFull);
    if (process.state() == QProcess::Running)
        prlimit(static_cast<pid_t>(process.processId()), RLIMIT_FSIZE, &fileSize, nullptr);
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
