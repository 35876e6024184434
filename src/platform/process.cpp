#include "platform/process.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QScreen>
#include <QSocketNotifier>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace vellinor {
namespace {

// The web engine is loaded only when a page opens, but must be provided for before Qt starts.
// Together these keep OpenGL, which would triple the memory of a bare window, out of the process.
void provideForWebEngine()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") +
                                              " --disable-gpu --disable-background-networking --lang=zh-TW");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

// Qt answers a missing display with a page of warnings and an abort.
void exitOnFatalMessage(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    std::fputs("vellinor: no display can be opened; start it from a desktop, or set DISPLAY\n", stderr);
    std::_Exit(1);
}

// A signal handler may do next to nothing, so it only wakes the event loop through this pipe.
int signalPipe[2] = {-1, -1};

extern "C" void noteSignal(int /*signal*/)
{
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

Process::Process(int& argc, char** argv)
{
    provideForWebEngine();
    const auto usualHandler = qInstallMessageHandler(exitOnFatalMessage);
    application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(usualHandler);
}

Process::~Process() = default;

void Process::quitOnSignals()
{
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("vellinor: signals will end the app without saving");
        return;
    }
    signalNotifier = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(signalNotifier.get(), &QSocketNotifier::activated, [] {
        char byte = 0;
        while (::read(signalPipe[0], &byte, 1) > 0) {
        }
        QCoreApplication::quit();
    });

    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction inherited {};
        sigaction(signal, nullptr, &inherited);
        if (inherited.sa_handler != SIG_IGN) // as under nohup, or for SIGINT in the background of a shell
            sigaction(signal, &action, nullptr);
    }
}

int Process::run()
{
    return QApplication::exec();
}

Host Process::realHost(const Clock& clock)
{
    return {.clock = clock,
            .openInBrowser = [](const QString& address) { QDesktopServices::openUrl(QUrl(address)); },
            .quit = QCoreApplication::quit,
            .webEngineModule = webEngineModule()};
}

QSize Process::fittedToMonitor(QSize size)
{
    constexpr int titleBar = 48;
    const QSize room = QGuiApplication::primaryScreen()->availableSize() - QSize(0, titleBar);
    return size.boundedTo(room) == size ? size : size.scaled(room, Qt::KeepAspectRatio);
}

QString Process::resourceDirectory()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/vellinor");
}

QString Process::webEngineModule()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../lib/vellinor/webEngine.so");
}

} // namespace vellinor
