// The benchmark; see scripts/bench. What needs a fresh process, it runs in a copy of itself:
//     bench launch|idle|memory EDITION DOCUMENTS
//     bench churn DIRECTORY
#include "bench/fullEdition.h"
#include "bench/report.h"
#include "bench/scenarios.h"
#include "bench/slowDisk.h"
#include "driver/offscreenProcess.h"
#include "shell/shell.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

using namespace vellinor;

namespace {

// The app as the shipped program runs it, on the real clock, up to its first painted screen.
struct RealLaunch {
    RealLaunch(const QString& edition, const QString& documents)
        : shell({device::desktop, device::desktop.screen, documents, edition, "http://127.0.0.1:1"},
                Process::realHost(clock), 1)
    {
        // Paints that come before there is a scene are discarded. The count is cleared ahead of
        // each pass, so a paint in the very pass that brings the scene still counts, and the
        // second loop is then skipped.
        while (!shell.context().platform.scenes.current()) {
            paints.count = 0;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        while (paints.count == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // Declared ahead of the shell because the shell's host is made from it. Members are destroyed
    // in reverse, so the clock and the counter outlive the shell.
    SystemClock clock;
    PaintCounter paints;
    Shell shell;
};

void letTimePass(milliseconds time)
{
    // An event loop, not a sleep: timers and repaints must go on, or there would be nothing to
    // measure.
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

void watchStillScreen(RealLaunch& app)
{
    constexpr auto watched = 5s;
    // Leaves the launch a second to settle, so that its last paints are not counted against the
    // still screen.
    letTimePass(1s);
    app.paints.count = 0;
    // This clock counts processor time, not elapsed time. If it grows by 0.05 s over the 5 s
    // watched, the figure printed is 1%.
    const std::clock_t before = std::clock();
    letTimePass(watched);
    const double seconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    const QString scene = app.shell.context().platform.scenes.current()->name.data();
    printFigure("repaints of a still " + scene + " in 5 s", app.paints.count, "", 0);
    printFigure("processor use meanwhile", 100 * seconds / watched.count(), "%", 1);
}

// Writes a large file and syncs it, over and over, as an update being installed or a backup would.
[[noreturn]] void churnDisk(const QString& directory)
{
    const QByteArray block(8 << 20, 'x');
    // The process id keeps the two copies from writing to the same file.
    const QByteArray path = QFile::encodeName(directory + "/churn" + QString::number(getpid()));
    for (;;) {
        // Truncated on every pass, so the file never grows beyond one block of 8 MiB.
        const int file = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        // Without the sync the data could stay in the page cache and the disk would be idle. A
        // short write ends the copy just as an error does.
        if (file < 0 || write(file, block.constData(), block.size()) != block.size() || fdatasync(file) != 0)
            std::exit(1);
        close(file);
    }
}

// Two copies that churn the disk of the documents for as long as it lives.
class BusyDisk {
public:
    explicit BusyDisk(const QString& directory)
    {
        for (auto& copy : copies) {
            copy.start(QCoreApplication::applicationFilePath(), {"churn", directory});
            if (!copy.waitForStarted(-1))
                throw std::runtime_error("the disk could not be made busy");
        }
        letTimePass(1s);
        // A successful start does not mean that the copy can write. One that failed on its first
        // pass has exited during this second and is noticed here.
        for (const auto& copy : copies) {
            if (copy.state() != QProcess::Running)
                throw std::runtime_error("the disk could not be made busy");
        }
    }
    BusyDisk(const BusyDisk&) = delete;

    ~BusyDisk()
    {
        // The copies loop without end, so they have to be killed. Waiting for them ensures that
        // nothing is still writing when their directory is removed.
        for (auto& copy : copies) {
            copy.kill();
            copy.waitForFinished(-1);
        }
    }

private:
    std::array<QProcess, 2> copies;
};

void runAsCopy(const QString& task, const QString& edition, const QString& documents)
{
    // Memory is weighed through the driver, which advances time itself; the other tasks run on the
    // real clock.
    if (task == "memory") {
        AppDriver app;
        app.checksEveryFrame = false;
        app.launch({.documents = documents, .edition = edition});
        weighMemory(app);
        return;
    }
    RealLaunch app(edition, documents);
    if (task == "idle")
        watchStillScreen(app);
    else
        std::puts("painted");
    // Output to a pipe is buffered, and the parent times the first of it. Flushing here, before
    // the app is destroyed, keeps the shutdown out of the launch time.
    std::fflush(stdout);
}

// Returns the milliseconds up to the copy's first output.
double runCopy(const AppDriver& app, const QString& task)
{
    QProcess copy;
    QElapsedTimer watch;
    watch.start();
    copy.start(QCoreApplication::applicationFilePath(), {task, app.edition.path(), app.documents.path()});
    // Also returns when the copy ends without output. The exit check below then decides whether
    // that was a failure, and the time counts only if it was not.
    copy.waitForReadyRead(-1);
    const double time = static_cast<double>(watch.nsecsElapsed()) / 1e6;
    copy.waitForFinished(-1);
    if (copy.exitStatus() != QProcess::NormalExit || copy.exitCode() != 0)
        throw std::runtime_error(copy.readAllStandardError().toStdString());
    // A launch prints nothing but its signal, whereas the other tasks print finished rows of the
    // table.
    if (task != "launch")
        std::fputs(copy.readAllStandardOutput().constData(), stdout);
    return time;
}

void runAll()
{
    AppDriver app;
    app.checksEveryFrame = false;
    writeFullEdition(app.edition);
    writeHeavyUser(app.documents);
    printHeading();

    app.launch({.screen = QSize(1170, 2532)});
    timeRuns(app);
    timeScreenChanges(app);
    timeScrolling(app);
    {
        const ScratchDirectory besideDocuments;
        // Declared after its directory and so destroyed first: the copies are gone before the
        // directory is.
        const BusyDisk busy(besideDocuments.path());
        timeRuns(app, " on a busy disk");
        timeScrolling(app, " on a busy disk");
    }
    {
        const SlowDisk slow(QFileInfo(app.documents.path()).canonicalFilePath());
        timeRuns(app, " on a slow disk");
    }
    // Closed before the documents are rewritten, so that from here on only the copies work on
    // them.
    app.close();

    // Playing the sets has changed the documents; writing the tables again gives the copies the
    // same marks and runs to start from.
    writeHeavyUser(app.documents);
    runCopy(app, "memory");

    Samples launches;
    while (launches.size() < 15)
        launches.add(runCopy(app, "launch"));
    printTimes("launch to the home screen, desktop", launches, {.median = 250});

    // Written after the launches, which must not find it, as they are timed up to the home screen.
    app.documents.writeTable("LLLLL.json",
                             QJsonObject{{"select11", 1}, {"select1", benchSubject}, {"select2", 0}});
    runCopy(app, "idle");
}

} // namespace

int main(int argc, char** argv)
{
    // Handled before the offscreen process is set up, since churning needs no application object.
    if (argc == 3 && std::string_view(argv[1]) == "churn")
        churnDisk(QFile::decodeName(argv[2]));
    const OffscreenProcess process(argc, argv);
    if (argc == 4)
        runAsCopy(argv[1], argv[2], argv[3]);
    else
        runAll();
}
