// A walk through every screen and panel, one area at a time.
#pragma once

#include "driver/appDriver.h"

namespace vellinor {

// Lets the screen come to rest, and saves it under that name.
using Shoot = std::function<void(const QString& name)>;

// Starts on the home screen of a freshly launched app.
using Area = void (*)(AppDriver& app, const Shoot& shoot);

std::vector<Area> areasOfTour();

} // namespace vellinor
