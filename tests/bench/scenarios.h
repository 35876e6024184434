// What the benchmark does with the app.
#pragma once

#include "driver/appDriver.h"

namespace vellinor {

// From input to painted frame. Each starts and ends on the home screen, and prints its rows.
// The rows of the runs and of scrolling end in `condition`, such as " on a busy disk".
void timeRuns(AppDriver& app, const QString& condition = {});
void timeScreenChanges(AppDriver& app);
void timeScrolling(AppDriver& app, const QString& condition = {});

// A whole run, then a thousand more changes of screen. For a process that has done nothing else.
void weighMemory(AppDriver& app);

} // namespace vellinor
