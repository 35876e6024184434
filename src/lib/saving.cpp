#include "lib/saving.h"

#include "lib/alert.h"

namespace vellinor {

void saveHeldChanges(App& app)
{
    const bool isSaved = reportSave(app, app.tables.saveHeld());
    std::erase_if(app.saveWatchers, [](const SaveWatcher& watcher) { return watcher.owner.expired(); });
    for (const SaveWatcher& watcher : std::vector(app.saveWatchers)) {
        if (!watcher.owner.expired())
            watcher.settled(isSaved);
    }
    // Drawing again from the files may hold first reads' defaults; the next read holds them anew.
    if (!isSaved)
        app.tables.dropHeld();
}

void watchSaves(App& app, const DisplayObject& owner, std::function<void(bool isSaved)> settled)
{
    app.saveWatchers.push_back({owner.life(), std::move(settled)});
}

} // namespace vellinor
