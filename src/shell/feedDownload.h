// Fetches the correction feed in the background. The user sees nothing of it, whatever comes of it.
#pragma once

#include "lib/app.h"

namespace vellinor {

void downloadFeedIfDue(App& app);

} // namespace vellinor
