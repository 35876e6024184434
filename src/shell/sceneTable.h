// Which screen each scene id stands for, and where its way back leads.
#pragma once

#include "lib/app.h"

namespace vellinor {

void defineScenes(App& app);

} // namespace vellinor
