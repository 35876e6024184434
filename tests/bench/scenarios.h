// What the benchmark does with the app.
#pragma once

#include "driver/appDriver.h"

namespace vellinor {

// From input to painted frame. Each starts and ends on the home screen, and prints its rows.
void timeRuns(AppDriver& app);
void timeScreenChanges(AppDriver& app);
void timeScrolling(AppDriver& app);

// A whole run, then a thousand more changes of screen. For a process that has done nothing else.
void weighMemory(AppDriver& app);

} // namespace vellinor
