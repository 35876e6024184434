/*
 * Swaps scenes in goTo(), which turns requests made during a change into further rounds of one
 * loop.
 */
#include "platform/sceneManager.h"

#include <QtDebug>

namespace vellinor {

void SceneManager::define(SceneId id, Factory factory)
{
    // The key is only a view, so the name's characters must outlive the manager.
    factories[id.name] = std::move(factory);
}

void SceneManager::goTo(SceneId id)
{
    if (!factories.contains(id.name)) {
        qInfo("No such scene: %s", id.name.data());
        return;
    }
    nextId = id;
    // A nested call just leaves its id for the outer loop; of several, the last wins.
    if (std::exchange(isChanging, true))
        return;
    while (const auto next = std::exchange(nextId, std::nullopt))
        change(*next);
    isChanging = false;
}

void SceneManager::change(SceneId id)
{
    if (shown)
        shown->willHide();
    shown.remove();
    previousId = std::exchange(currentId, id);
    shown = factories.at(id.name)(layer);
    shown->build();
    qInfo("Scene : %s", id.name.data());
}

} // namespace vellinor
