// Shows one scene at a time. Every visit builds a fresh scene, and leaving it removes it.
#pragma once

#include "platform/display/group.h"

#include <string_view>

namespace vellinor {

struct SceneId {
    std::string_view name;

    bool operator==(const SceneId&) const = default;
};

class Scene : public Group {
public:
    explicit Scene(Group& parent) : Group(parent) {}

    virtual void build() = 0;
    virtual void willHide() {}

protected:
    Group& view() { return *this; }
};

class SceneManager {
public:
    using Factory = std::function<Scene&(Group& parent)>;

    explicit SceneManager(Group& stage) : layer(stage.add<Group>()) {}

    void define(SceneId id, Factory factory);

    // Immediate; going to the current scene builds it anew. Called while a scene is being built, it
    // takes effect when that build has ended.
    void goTo(SceneId id);

    std::optional<SceneId> current() const { return currentId; }
    std::optional<SceneId> previous() const { return previousId; }

private:
    void change(SceneId id);

    Group& layer;
    std::map<std::string_view, Factory> factories;
    Handle<Scene> shown;
    std::optional<SceneId> currentId;
    std::optional<SceneId> previousId;
    std::optional<SceneId> nextId;
    bool isChanging = false;
};

} // namespace vellinor
