// The wide button by which a tool, or a level of the card game, is chosen.
#pragma once

#include "lib/theme.h"
#include "platform/widgets/button.h"

namespace vellinor {

struct ChoiceButton {
    QString label;
    double y = 0;
    double height = 0;
    Action onRelease;
};

inline Button& addChoiceButton(const Theme& theme, Group& group, const ChoiceButton& button)
{
    return group.add<Button>({.label = button.label,
                              .x = centreX,
                              .y = button.y,
                              .width = 155,
                              .height = button.height,
                              .cornerRadius = 5,
                              .fill = theme.pick(theme.accent(), grey(0.3)),
                              .pressedFill = grey(0.4),
                              .size = 13,
                              .font = Font::bold,
                              .onRelease = button.onRelease});
}

} // namespace vellinor
