#include "driver/offscreenProcess.h"

#include <QCoreApplication>

// What the font library and the web engine, with its device monitor, keep until exit is no leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libQt6WebEngineCore\nleak:libudev\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

// The web engine deletes some of its own objects through a base without a virtual destructor.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

namespace vellinor {

OffscreenProcess::OffscreenProcess(int& argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_IM_MODULE", "vellinor-driver");
    QCoreApplication::setApplicationName("Vellinor");
    process.emplace(argc, argv);
}

} // namespace vellinor
