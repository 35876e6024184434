// A display object that owns others and moves, fades and goes with them. Later children lie in front.
// A view with state of its own derives from it and takes its parent as the first argument.
#pragma once

#include "platform/display/displayObject.h"

#include <vector>

namespace vellinor {

struct GroupOptions {
    double x = 0;
    double y = 0;
    double alpha = 1;
};

class Group : public DisplayObject {
public:
    using Options = GroupOptions;

    explicit Group(Group& parent, const Options& options = {});

    // group.add<Text>({.text = "提示", .x = 160, .y = 20})
    template <typename T>
    T& add(const typename T::Options& options = {})
    {
        return emplace<T>(options);
    }

    // group.emplace<StarRow>(app, key) makes a StarRow(group, app, key).
    template <typename T, typename... Arguments>
    T& emplace(Arguments&&... arguments)
    {
        // The child hands itself to its parent at once, so it is in the tree while it builds its own.
        return *new T(*this, std::forward<Arguments>(arguments)...);
    }

    // Removes every child.
    void clear();

    const std::vector<std::unique_ptr<DisplayObject>>& children() const { return members; }

    DisplayObject* touchTargetAt(QPointF point) override;
    void renderAhead() const override;

protected:
    QRectF localBounds() const override;
    bool covers(QPointF point) const override;
    void endLife() override;

private:
    friend class DisplayObject;
    friend class Display;
    enum class End { front, back };

    explicit Group(Display& display) : DisplayObject(display) {}

    std::unique_ptr<DisplayObject> release(const DisplayObject& child);
    void restack(DisplayObject& child, End end);

    std::vector<std::unique_ptr<DisplayObject>> members;
    int frontLevel = 0;
    int backLevel = 0;
};

} // namespace vellinor
