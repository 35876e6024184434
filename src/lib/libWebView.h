// The word look-up: an online dictionary in an overlay above whatever screen is showing.
#pragma once

#include "lib/app.h"

namespace vellinor {

// Takes a word or a longer text, and replaces the look-up that is open.
void webDictionary(App& app, const QString& word);

} // namespace vellinor
