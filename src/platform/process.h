// The one Qt application object of the process, and the real machine behind it.
#pragma once

#include "platform/system.h"

class QApplication;

namespace vellinor {

class Process {
public:
    // Without a display, says so in one line and exits.
    Process(int& argc, char** argv);
    ~Process();

    // Until the app quits or its window is closed.
    static int run();

    static Host realHost(const Clock& clock);
    static QSize fittedToMonitor(QSize size);

    // Where the build puts the artwork and the shipped edition, and where the web engine's module.
    static QString resourceDirectory();
    static QString webEngineModule();

private:
    std::unique_ptr<QApplication> application;
};

} // namespace vellinor
