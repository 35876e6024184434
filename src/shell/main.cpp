/*
 * Reads the configuration, sets up the process and the shell, and runs the event loop. A
 * std::runtime_error on the way ends as one line on stderr and exit code 1.
 */
#include "platform/process.h"
#include "shell/shell.h"

#include <QCoreApplication>

#include <cstdio>
#include <stdexcept>

using namespace vellinor;

int main(int argc, char** argv)
try {
    const SystemClock clock;
    const auto config = parseCommandLine({argv, argv + argc}, VELLINOR_VERSION);
    if (!config)
        return 0;

    QCoreApplication::setApplicationName("Vellinor");
    QCoreApplication::setApplicationVersion(VELLINOR_VERSION);
    Process process(argc, argv);
    process.quitOnSignals();
    // Lives until run has returned; its destructor then settles the last changes.
    const Shell shell(*config, Process::realHost(clock), static_cast<quint32>(clock.secondsSinceEpoch()));
    return Process::run();
} catch (const std::runtime_error& problem) {
    std::fprintf(stderr, "vellinor: %s\n", problem.what());
    return 1;
}
