/*
 * Ends an event by saving all held changes in one step and passing the result to two lists of
 * callbacks. Standing watchers stay registered and hear of each step, while next-step callbacks
 * are taken out of their list as they are called. Both kinds carry their owner's life, and one
 * whose owner has gone is skipped.
 */
#include "lib/saving.h"

#include "lib/alert.h"

namespace vellinor {

namespace {

void tell(const std::vector<SaveWatcher>& watchers, bool isSaved)
{
    for (const SaveWatcher& watcher : watchers) {
        if (!watcher.owner.expired())
            watcher.settled(isSaved);
    }
}

} // namespace

void saveHeldChanges(App& app)
{
    const bool isSaved = reportSave(app, app.tables.saveHeld());
    std::erase_if(app.saveWatchers, [](const SaveWatcher& watcher) { return watcher.owner.expired(); });
    // The loop runs over a copy, so a callback may call watchSaves() without upsetting the
    // iteration.
    tell(std::vector(app.saveWatchers), isSaved);
    // The list is emptied before the calls, so a callback that uses afterThisStep() again is kept
    // for the following step.
    tell(std::exchange(app.nextStepWatchers, {}), isSaved);
    // Drawing again from the files may hold first reads' defaults; the next read holds them anew.
    if (!isSaved)
        app.tables.dropHeld();
}

void watchSaves(App& app, const DisplayObject& owner, std::function<void(bool isSaved)> settled)
{
    app.saveWatchers.push_back({owner.life(), std::move(settled)});
}

void afterThisStep(App& app, const DisplayObject& owner, std::function<void(bool isSaved)> settled)
{
    app.nextStepWatchers.push_back({owner.life(), std::move(settled)});
}

void goToIfNotSaved(App& app, SceneId scene)
{
    afterThisStep(app, app.platform.display.stage(), [&app, scene](bool isSaved) {
        if (!isSaved)
            app.goTo(scene);
    });
}

bool hasStepToTake(const App& app)
{
    return app.tables.holdsChanges() || app.tables.notesMissingSettings() || !app.nextStepWatchers.empty();
}

} // namespace vellinor
