#include "trial/trialService.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>

namespace vellinor::trial {
namespace {

int proxyPortInFront = 0;
int servicePortBehindProxy = 0;

} // namespace

void putBehindProxy(int proxyPort, int servicePort)
{
    proxyPortInFront = proxyPort;
    servicePortBehindProxy = servicePort;
}

TrialService::TrialService(QString dataDirectory, rlim_t openFiles)
    : data(std::move(dataDirectory)), listeningPort(servicePortBehindProxy)
{
    process.setChildProcessModifier([openFiles] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const rlimit files{.rlim_cur = openFiles, .rlim_max = openFiles};
        if (openFiles > 0)
            setrlimit(RLIMIT_NOFILE, &files);
    });
    if (!start())
        throw std::runtime_error("the service did not start: " + standardError().toStdString());
}

void TrialService::kill()
{
    process.kill();
    process.waitForFinished();
}

bool TrialService::start()
{
    const QString program = QCoreApplication::applicationDirPath() + "/vellinor-service";
    QStringList options{"--data", data, "--listen", "127.0.0.1:" + QString::number(listeningPort)};
    if (proxyPortInFront != 0)
        options << "--trusted-proxy"
                << "127.0.0.1";
    process.start(program, options);
    while (!process.canReadLine() && process.waitForReadyRead()) {
    }
    const QString line = QString::fromUtf8(process.readLine()).trimmed();
    if (!line.startsWith("listening on "))
        return false;
    listeningPort = QUrl(line.sliced(13)).port();
    return true;
}

int TrialService::port() const
{
    return proxyPortInFront != 0 ? proxyPortInFront : listeningPort;
}

double TrialService::statusField(const char* name) const
{
    QFile status(QString("/proc/%1/status").arg(process.processId()));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray all = status.readAll();
    const qsizetype at = all.indexOf(QByteArray(name) + ':');
    return at < 0 ? 0 : std::atof(all.constData() + at + std::strlen(name) + 1) / 1024;
}

} // namespace vellinor::trial
