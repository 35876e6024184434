// The optimised service as the trials start, kill and watch it.
#pragma once

#include <QProcess>

#include <sys/resource.h>

namespace vellinor::trial {

// From then on, each service listens on that port, trusts a proxy at 127.0.0.1, and its clients speak to
// the proxy's port in front of it.
void putBehindProxy(int proxyPort, int servicePort);

class TrialService {
public:
    // Starts it on the data directory, at a free port of 127.0.0.1, with at most so many files open when
    // given, which bounds the connections it holds. Throws if it does not start.
    explicit TrialService(QString dataDirectory, rlim_t openFiles = 0);
    ~TrialService() { kill(); }

    // Where its clients speak to it: its own port, or the proxy's in front of it.
    int port() const;
    qint64 processId() const { return process.processId(); }

    // Without warning, as a crash or a power cut would.
    void kill();

    // On the same data and port. False when it did not start; standardError() says why.
    bool start();

    // Resident memory now and at its peak, in MiB.
    double residentMebibytes() const { return statusField("VmRSS"); }
    double peakMebibytes() const { return statusField("VmHWM"); }

    QString standardError() { return QString::fromUtf8(process.readAllStandardError()); }

private:
    double statusField(const char* name) const;

    QString data;
    QProcess process;
    int listeningPort = 0;
};

} // namespace vellinor::trial
