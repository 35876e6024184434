/*
 * Opens a small panel with one button for each action over the given group. Its parts are children
 * of one group, so removing that group closes it, whether by a choice or by the backdrop.
 */
#include "tools/calories/mealActionPanel.h"

#include "lib/btn.h"
#include "tools/calories/calorieLook.h"

namespace vellinor {
namespace {

void addActionButton(Group& panel, const MealAction& action, double y)
{
    // The panel goes first, so that a dialog opened by the action does not appear together with
    // it. The action is copied because the caller's list may be gone by the time of the tap.
    const auto choose = [&panel, start = action.start] {
        panel.remove();
        start();
    };
    addFramedButton(panel, {.label = action.label,
                            .x = centreX,
                            .y = y,
                            .width = 100,
                            .height = 28 * panel.k,
                            .size = 12,
                            .onRelease = choose});
}

} // namespace

void addMealActionPanel(Group& group, const QString& mealName, const std::vector<MealAction>& actions)
{
    const double k = group.k;
    auto& panel = group.add<Group>();
    addBackdrop(panel, grey(0.05), [&panel] { panel.remove(); });
    auto& frame = panel.add<Rect>({.x = centreX,
                                   .y = centreY,
                                   .width = 200,
                                   .height = 170 * k,
                                   .cornerRadius = 10,
                                   .fill = grey(0.1),
                                   .stroke = grey(0.15)});
    // Without this, a tap between two buttons could reach the backdrop and close the panel.
    frame.swallowTouches();
    panel
        .add<Text>({.text = mealName,
                    .x = centreX,
                    .y = frame.top() - 22 * k,
                    .size = 14,
                    .font = Font::bold,
                    .color = goldColor})
        .shrinkToFit({.width = 300});

    // The frame has room for four actions: from its top they stand at 25, 65, 105 and 145 times k,
    // within a height of 170. A fifth, at 185, would fall outside.
    double y = frame.top() + 25 * k;
    for (const MealAction& action : actions) {
        addActionButton(panel, action, y);
        y += 40 * k;
    }
}

} // namespace vellinor
