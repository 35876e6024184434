// The one Qt application object of the process, and the real machine behind it.
#pragma once

#include "platform/system.h"

class QApplication;
class QSocketNotifier;

namespace vellinor {

class Process {
public:
    // Without a display, says so in one line and exits.
    Process(int& argc, char** argv);
    ~Process();

    // Until the app quits or its window is closed.
    static int run();

    // From then on SIGTERM, SIGINT and SIGHUP end run() as closing the window does, so that what the app
    // does on its way out is done. The same signal again ends the process at once. A signal that the app
    // was started ignoring stays ignored.
    void quitOnSignals();

    static Host realHost(const Clock& clock);
    static QSize fittedToMonitor(QSize size);

    // Where the build puts the artwork and the shipped edition, and where the web engine's module.
    static QString resourceDirectory();
    static QString webEngineModule();

private:
    std::unique_ptr<QApplication> application;
    std::unique_ptr<QSocketNotifier> signalNotifier;
};

} // namespace vellinor
