// When to ask for a rating in the app store: at a few set counts of visits to the home screen.
#pragma once

#include "core/store/settingsStore.h"

namespace vellinor {

// Counts one more visit. True when it is one at which to ask.
bool countHomeVisit(const SettingsStore& settings);

// Spares someone who went to rate the next prompts.
void noteRatingGiven(const SettingsStore& settings);

} // namespace vellinor
