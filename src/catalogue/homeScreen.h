// The first screen.
#pragma once

#include "lib/screen.h"

namespace vellinor {

class HomeScreen : public Screen {
public:
    using Screen::Screen;

    void build() override;
};

} // namespace vellinor
