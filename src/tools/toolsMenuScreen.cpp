/*
 * Builds a menu whose buttons each carry the scene that they open.
 */
#include "tools/toolsMenuScreen.h"

#include "lib/btn.h"
#include "tools/choiceButton.h"

namespace vellinor {

void ToolsMenuScreen::build()
{
    // Added before the buttons, so that they lie in front and take their own taps.
    addBackdrop(view(), grey(0, 0.5), [this] { app.goBack(); });
    addTool("熱量計算", 200 - 20 * k, scene::calorie);
    addTool("小遊戲", 200 + 40 * k, scene::cardGame);
}

void ToolsMenuScreen::addTool(const QString& label, double y, SceneId scene)
{
    const auto open = [this, scene] { app.goTo(scene); };
    addChoiceButton(theme, view(), {.label = label, .y = y, .height = 40 * k, .onRelease = open});
}

} // namespace vellinor
