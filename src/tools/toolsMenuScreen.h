// The way into the calorie log and the card game. A tap beside its two buttons leaves it.
#pragma once

#include "lib/screen.h"

namespace vellinor {

class ToolsMenuScreen : public Screen {
public:
    using Screen::Screen;
    void build() override;

private:
    void addTool(const QString& label, double y, SceneId scene);
};

} // namespace vellinor
