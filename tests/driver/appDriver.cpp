// The life of the driven app, its clock and its console.
#include "driver/appDriver.h"

#include "driver/inputMethod.h"
#include "platform/process.h"
#include "shell/shell.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

#include <cstdio>
#include <mutex>

namespace vellinor {
namespace {

// Qt has one message handler for the whole process, so its log is one too.
std::mutex logGuard;
QStringList processLog;

void logMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const std::scoped_lock guard(logGuard);
    processLog << message;
    if (type == QtFatalMsg || qEnvironmentVariableIsSet("VELLINOR_ECHO"))
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

} // namespace

AppDriver::AppDriver()
{
    qInstallMessageHandler(logMessage);
    edition.write("catalogue.json", R"([{"A": 113, "B": 1, "C": "基礎醫學", "P": "113_1_1"}])");
    const std::scoped_lock guard(logGuard);
    consoleStart = processLog.size();
}

AppDriver::~AppDriver()
{
    close();
}

QString AppDriver::shippedEdition()
{
    return Process::resourceDirectory() + "/edition";
}

void AppDriver::launch(const Launch& options)
{
    close();
    launched = options;
    const Config config{.device = options.device,
                        .screen = options.screen.value_or(options.device.screen),
                        .documents = options.documents.isEmpty() ? documents.path() : options.documents,
                        .edition = options.edition.isEmpty() ? edition.path() : options.edition,
                        .service = options.service};
    const Host host{.clock = clock,
                    .openInBrowser = [this](const QString& address) { openedUrls << address; },
                    .quit = [this] { hasQuit = true; },
                    .webEngineModule = options.hasWebEngine ? Process::webEngineModule() : "absent.so"};
    DriverInputContext::current().behaviour = options.inputMethod;
    // A text cursor blinks by the wall clock, not by the test's, so a frame and its full repaint could catch
    // it in two states. It stays on instead.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    shell = std::make_unique<Shell>(config, host, options.seed);
    advance(0ms);
    while (options.waitsForFirstScreen && scene().empty())
        advance(50ms);
}

void AppDriver::close()
{
    shell.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clock.launchTime = clock.now();
    clock.elapsed = 0ms;
}

void AppDriver::goTo(SceneId scene) const
{
    context().platform.scheduler.handleEvent([&] { context().goTo(scene); });
}

void AppDriver::advance(milliseconds time)
{
    Scheduler& scheduler = context().platform.scheduler;
    const milliseconds end = clock.elapsed + time;
    for (auto due = scheduler.nextDue(); due && *due <= end; due = scheduler.nextDue()) {
        clock.elapsed = std::max(clock.elapsed, *due);
        scheduler.runDue();
    }
    clock.elapsed = end;

    // Twice, because the scene first notes what has changed and only then asks for the repaint.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (checksEveryFrame)
        checkFrame();
}

void AppDriver::waitUntil(const std::function<bool()>& condition)
{
    if (!QTest::qWaitFor(condition, 90'000))
        throw std::runtime_error("waited in vain");
    advance(0ms);
}

void AppDriver::waitForReplies()
{
    waitUntil([this] { return context().platform.http.pendingCount() == 0; });
}

QStringList AppDriver::console() const
{
    const std::scoped_lock guard(logGuard);
    return processLog.mid(consoleStart);
}

App& AppDriver::context() const
{
    if (!shell)
        throw std::runtime_error("the app is not running");
    return shell->context();
}

} // namespace vellinor
