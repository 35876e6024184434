// The base of every screen, and of the views that screens are made of.
#pragma once

#include "lib/app.h"
#include "platform/widgets/button.h"

namespace vellinor {

// A group that knows the app.
template <typename Base>
class AppGroup : public Base {
public:
    AppGroup(Group& parent, App& app) : Base(parent), app(app), theme(app.theme), geometry(app.geometry) {}

protected:
    App& app;
    const Theme& theme;
    const Geometry& geometry;
};

using View = AppGroup<Group>;
using Screen = AppGroup<Scene>;

} // namespace vellinor
