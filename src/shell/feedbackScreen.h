// The feedback form: a page of the edition's, which handles whatever the user enters by itself.
#pragma once

#include "lib/screen.h"

namespace vellinor {

class FeedbackScreen : public Screen {
public:
    using Screen::Screen;
    void build() override;
};

} // namespace vellinor
