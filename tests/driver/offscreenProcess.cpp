#include "driver/offscreenProcess.h"

#include <QCoreApplication>

// What the font library keeps until exit is no leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

namespace vellinor {

OffscreenProcess::OffscreenProcess(int& argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setApplicationName("Vellinor");
    process.emplace(argc, argv);
}

} // namespace vellinor
