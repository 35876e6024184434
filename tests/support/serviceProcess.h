// The real vellinor-service on a free loopback port, with a throwaway data directory.
#pragma once

#include "support/scratchDirectory.h"

#include <QProcess>

namespace vellinor {

class ServiceProcess {
public:
    // Returns once the service listens, and throws if it does not. An empty feed means none.
    explicit ServiceProcess(const QByteArray& feed = {}, QStringList moreOptions = {});
    ~ServiceProcess() { stop(); }

    // The program, which lies beside the test's own.
    static QString program();

    // Such as "http://127.0.0.1:40123". After stop() nothing answers there.
    QString url() const { return baseUrl; }

    qint64 processId() const { return process.processId(); }

    // Kills it without warning.
    void stop();

    // Stops it as a signal to end it does.
    void terminate();

    // Starts it again on the same data and at the same address.
    void restart();

    // Lets no file of it grow, as a full disk would, from now on or from its next start.
    void setDiskFull(bool isFull);

    // "data/" holds what it stores, "feed.json" the feed and "errors.txt" its standard error.
    const ScratchDirectory& files() const { return scratch; }

private:
    void start(const QString& address);

    ScratchDirectory scratch;
    QStringList options;
    QProcess process;
    QString baseUrl;
    bool isDiskFull = false;
};

} // namespace vellinor
