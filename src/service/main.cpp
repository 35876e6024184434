// vellinor-service. It commits before it answers, so any signal may end it at any time; SIGHUP, SIGINT and
// SIGTERM also fold the log into the database.
#include "service/correctionFeedFile.h"
#include "service/webServer.h"

#include <QCoreApplication>
#include <QDir>

#include <atomic>
#include <csignal>
#include <iostream>
#include <malloc.h>
#include <sys/stat.h>

namespace vellinor {
namespace {

constexpr std::chrono::hours sweepInterval(1);
constexpr int mappedFromBytes = 256 * 1024;
constexpr auto deadlineCheckInterval = std::chrono::milliseconds(250);

Archive openArchive(const QString& directory)
{
    try {
        QDir().mkpath(directory);
        return Archive(QFile::encodeName(directory).toStdString());
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error("cannot keep data in " + directory.toStdString() + " (" + failure.what() +
                                 "); name a writable directory with --data");
    }
}

// A disk that is full is no reason to stop: the next sweep tries again.
void sweep(Archive& archive)
{
    try {
        archive.deleteExpiredBackups();
        archive.reclaimUnusedShareCodes();
    } catch (const std::runtime_error& failure) {
        qWarning("expired backups or unused share codes were not deleted: %s", failure.what());
    }
}

void sweepUntilStopped(const std::stop_token& stop, Archive& archive)
{
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any alarm;
    while (!alarm.wait_for(lock, stop, sweepInterval, [&] { return stop.stop_requested(); }))
        sweep(archive);
}

std::atomic<int> stopSignal = 0;

// The signals that stop it in order; any other may end it at any time. Caught, not waited for, as any
// thread may be the one that they come to.
void catchStopSignals()
{
    struct sigaction action {};
    action.sa_handler = [](int signal) { stopSignal = signal; };
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGHUP, SIGINT, SIGTERM})
        sigaction(signal, &action, nullptr);
}

// Drops late connections until a stop signal comes, then leaves the database whole, with no log beside
// it, and ends without waiting for requests under way: none of them has been answered.
[[noreturn]] void serve(const ServiceOptions& options)
{
    readCorrectionFeed(options.feed); // A broken feed is better found now than by the first client.
    Archive archive = openArchive(options.data);
    sweep(archive);
    WebServer server(archive, options);
    const std::string address = server.open();
    const std::jthread sweeper(sweepUntilStopped, std::ref(archive));
    std::cout << "listening on " << address << std::endl;
    while (stopSignal == 0) {
        std::this_thread::sleep_for(deadlineCheckInterval);
        server.dropLate();
        archive.letGoOfOldStreams();
    }
    archive.closeForGood();
    std::_Exit(EXIT_SUCCESS);
}

} // namespace
} // namespace vellinor

int main(int argc, char** argv)
{
    vellinor::catchStopSignals();
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("vellinor-service");
    QCoreApplication::setApplicationVersion(VELLINOR_VERSION);
    umask(S_IRWXG | S_IRWXO);      // Backups hold private notes.
    std::signal(SIGXFSZ, SIG_IGN); // A limit on the size of files is a full disk like any other.
    // Buffers of uploads are mapped apart and given back as soon as they are freed: left to itself, the
    // allocator keeps them for later, and many uploads of 8 MiB grew it past a gibibyte.
    mallopt(M_MMAP_THRESHOLD, vellinor::mappedFromBytes);
    try {
        vellinor::serve(vellinor::readServiceOptions(QCoreApplication::arguments()));
    } catch (const std::exception& failure) {
        std::cerr << "vellinor-service: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
