// The trials of the service against hostile clients; see scripts/trial-service.
//     trial-service [--behind-proxy PROXY SERVICE [--tls PORT CERTIFICATE]] [--small-disk DIR] [TRIAL...]
//         PROXY, SERVICE: the clients speak to a proxy on loopback port PROXY, which passes them on to the
//         service on port SERVICE; PORT: the app's clients speak TLS to the proxy there instead, trusting
//         the certificate in the file CERTIFICATE; DIR: on a small file system of its own, which the trial
//         fills;
//         TRIAL: the names of the trials to run, or all
#include "trial/loadClient.h"
#include "trial/trialService.h"
#include "trial/trials.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>

using namespace vellinor::trial;

namespace {

// Each trial on a service of its own, so that its peak memory is its own.
void runInScratch(void (*trial)(const QString&))
{
    const QTemporaryDir scratch;
    trial(scratch.filePath("data"));
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    std::signal(SIGPIPE, SIG_IGN);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each row as soon as its trial ends
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 3 && arguments.at(1) == "--behind-proxy") {
        putBehindProxy(arguments.at(2).toInt(), arguments.at(3).toInt());
        arguments.remove(1, 3);
    }
    if (arguments.size() > 3 && arguments.at(1) == "--tls") {
        speakTlsTo(arguments.at(2).toInt(), arguments.at(3).toStdString());
        arguments.remove(1, 3);
    }
    const std::pair<QString, void (*)(const QString&)> trials[] = {
        {"mixed", mixedLoadWithKills},   {"slow-headers", slowHeaders},
        {"slow-bodies", slowBodies},     {"header-flood", headerFlood},
        {"uploads", manyLargeUploads},   {"crowd", crowdedAddress},
        {"restores", restores},          {"stalled-readers", stalledReaders},
        {"slow-readers", slowReaders},   {"refused-bodies", refusedBodies},
        {"hit-and-run", hitAndRun},      {"budget", budgetHolder},
        {"download-cost", downloadCost}, {"full-speed-downloads", fullSpeedDownloads},
        {"room-holders", roomHolders},   {"code-flood", shareCodeFlood},
        {"disk-fill", diskFill},         {"idle-connections", idleConnections},
    };
    const qsizetype smallDisk = arguments.indexOf("--small-disk");
    const bool hasSmallDisk = smallDisk > 0 && smallDisk + 1 < arguments.size();
    const QStringList chosen = arguments.mid(hasSmallDisk ? 3 : 1);
    printHeading();
    for (const auto& [name, trial] : trials) {
        if (chosen.isEmpty() || chosen.contains(name))
            runInScratch(trial);
    }
    if (hasSmallDisk && (chosen.isEmpty() || chosen.contains("full-disk")))
        fullDisk(arguments.at(smallDisk + 1));
    else if (!hasSmallDisk)
        std::printf("kill -9 with the data disk full: skipped, for want of --small-disk\n");
}
