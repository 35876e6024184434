#include "platform/process.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QScreen>
#include <QUrl>

#include <cstdio>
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

} // namespace

Process::Process(int& argc, char** argv)
{
    provideForWebEngine();
    const auto usualHandler = qInstallMessageHandler(exitOnFatalMessage);
    application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(usualHandler);
}

Process::~Process() = default;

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
