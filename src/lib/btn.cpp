/*
 * Builds pill buttons and full-screen layers from shared defaults.
 */
#include "lib/btn.h"

namespace vellinor {

Button& addPillButton(Group& group, const PillButton& button)
{
    // With no pressedFill, the pressed button shows its own fill at pressedAlpha.
    return group.add<Button>(
        {.label = button.label,
         .x = button.x,
         .y = button.y,
         .width = button.width,
         .height = button.height,
         .cornerRadius = pill,
         .fill = button.fill,
         .pressedFill = button.pressedFill.value_or(withAlpha(button.fill, button.pressedAlpha)),
         .size = button.size,
         .font = button.font,
         .labelColor = button.labelColor,
         .pressedLabelColor = button.pressedLabelColor,
         .onRelease = button.onRelease});
}

Rect& addVeil(Group& group, const QColor& color)
{
    return group.add<Rect>(
        {.width = contentWidth, .height = contentHeight, .anchor = anchor::topLeft, .fill = color});
}

Rect& addBackdrop(Group& group, const QColor& color, Action onTap)
{
    Rect& backdrop = addVeil(group, color);
    // Set even when onTap is empty, since this is what turns a veil that lets touches through into
    // a backdrop that takes them.
    backdrop.setOnTap(std::move(onTap));
    return backdrop;
}

} // namespace vellinor
