// How an event's changes reach the disk. The stores hold them, and the end of the event (after the frame
// of an input) saves them in one step. When that fails, all of them are dropped, the user is told once,
// and whoever watches shows again what is stored.
#pragma once

#include "lib/app.h"

namespace vellinor {

// The end of every event of the app.
void saveHeldChanges(App& app);

// For a view that shows what it held before it is saved: `settled` hears how each step ended.
void watchSaves(App& app, const DisplayObject& owner, std::function<void(bool isSaved)> settled);

// For a save that the user asked for: `settled` hears once how the step of this event ended, also when the
// event held nothing new, and while its owner lives. After a failure it shows what is stored again, under
// the notice of the same event.
void afterThisStep(App& app, const DisplayObject& owner, std::function<void(bool isSaved)> settled);

// A screen that holds a copy of what it saved is built anew when the step fails.
void goToIfNotSaved(App& app, SceneId scene);

// Whether the end of the event has a step to take.
bool hasStepToTake(const App& app);

} // namespace vellinor
