// The benchmark; see scripts/bench. What needs a fresh process, it runs in a copy of itself:
//     bench launch|idle|memory EDITION DOCUMENTS
#include "bench/fullEdition.h"
#include "bench/report.h"
#include "bench/scenarios.h"
#include "driver/offscreenProcess.h"
#include "shell/shell.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <ctime>

using namespace vellinor;

namespace {

// The app as the shipped program runs it, on the real clock, up to its first painted screen.
struct RealLaunch {
    RealLaunch(const QString& edition, const QString& documents)
        : shell({device::desktop, device::desktop.screen, documents, edition, "http://127.0.0.1:1"},
                Process::realHost(clock), 1)
    {
        while (!shell.context().platform.scenes.current()) {
            paints.count = 0;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        while (paints.count == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    SystemClock clock;
    PaintCounter paints;
    Shell shell;
};

void letTimePass(milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

void watchStillScreen(RealLaunch& app)
{
    constexpr auto watched = 5s;
    letTimePass(1s);
    app.paints.count = 0;
    const std::clock_t before = std::clock();
    letTimePass(watched);
    const double seconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    const QString scene = app.shell.context().platform.scenes.current()->name.data();
    printFigure("repaints of a still " + scene + " in 5 s", app.paints.count, "", 0);
    printFigure("processor use meanwhile", 100 * seconds / watched.count(), "%", 1);
}

void runAsCopy(const QString& task, const QString& edition, const QString& documents)
{
    if (task == "memory") {
        AppDriver app;
        app.launch({.documents = documents, .edition = edition});
        weighMemory(app);
        return;
    }
    RealLaunch app(edition, documents);
    if (task == "idle")
        watchStillScreen(app);
    else
        std::puts("painted");
    std::fflush(stdout);
}

// Returns the milliseconds up to the copy's first output.
double runCopy(const AppDriver& app, const QString& task)
{
    QProcess copy;
    QElapsedTimer watch;
    watch.start();
    copy.start(QCoreApplication::applicationFilePath(), {task, app.edition.path(), app.documents.path()});
    copy.waitForReadyRead(-1);
    const double time = static_cast<double>(watch.nsecsElapsed()) / 1e6;
    copy.waitForFinished(-1);
    if (copy.exitStatus() != QProcess::NormalExit || copy.exitCode() != 0)
        throw std::runtime_error(copy.readAllStandardError().toStdString());
    if (task != "launch")
        std::fputs(copy.readAllStandardOutput().constData(), stdout);
    return time;
}

void runAll()
{
    AppDriver app;
    writeFullEdition(app.edition);
    writeHeavyUser(app.documents);
    printHeading();

    app.launch({.screen = QSize(1170, 2532)});
    timeRuns(app);
    timeScreenChanges(app);
    timeScrolling(app);
    app.close();

    writeHeavyUser(app.documents);
    runCopy(app, "memory");

    Samples launches;
    while (launches.size() < 15)
        launches.add(runCopy(app, "launch"));
    printTimes("launch to the home screen, desktop", launches, {.median = 250});

    app.documents.writeTable("LLLLL.json",
                             QJsonObject{{"select11", 1}, {"select1", benchSubject}, {"select2", 0}});
    runCopy(app, "idle");
}

} // namespace

int main(int argc, char** argv)
{
    const OffscreenProcess process(argc, argv);
    if (argc == 4)
        runAsCopy(argv[1], argv[2], argv[3]);
    else
        runAll();
}
