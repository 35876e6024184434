// Android's back key: it closes an overlay, asks before it quits or leaves a quiz, and else goes back.
#pragma once

#include "lib/app.h"

namespace vellinor {

void installBackKey(App& app);

} // namespace vellinor
