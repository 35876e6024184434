// The process of a program that drives the app without a display. Make one at the top of main().
#pragma once

#include "platform/process.h"

namespace vellinor {

class OffscreenProcess {
public:
    OffscreenProcess(int& argc, char** argv);

private:
    std::optional<Process> process;
};

} // namespace vellinor
