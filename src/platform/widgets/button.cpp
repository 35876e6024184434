/*
 * Composes a button from child objects and turns touches into colour changes and callbacks. The
 * constructor adds a rectangle and, if asked for, a picture and a label. touched() decides whether
 * the finger counts as on the button, has showPressed() repaint the parts and then calls the
 * handlers. The kept options hold the resting look that showPressed() goes back to.
 */
#include "platform/widgets/button.h"

namespace vellinor {

Button::Button(Group& parent, const Options& options)
    : Group(parent, {.x = options.x, .y = options.y, .alpha = options.alpha}), options(options),
      shape(&add<Rect>({.width = options.width,
                        .height = options.height,
                        .anchor = options.anchor,
                        .cornerRadius = options.cornerRadius,
                        .fill = options.fill,
                        .stroke = options.stroke,
                        .strokeWidth = options.strokeWidth}))
{
    // The anchor can put the rectangle off the origin: 100 by 40, hung by its top left corner, has
    // its middle at (50, 20).
    const QPointF middle = shape->bounds().center();
    if (!options.image.isEmpty()) {
        picture = &add<Image>({.name = options.image,
                               .width = options.width,
                               .height = options.height,
                               .anchor = options.anchor});
    }
    if (!options.label.isEmpty()) {
        caption = &add<Text>({.text = options.label,
                              .x = middle.x(),
                              .y = middle.y(),
                              .size = options.size,
                              .font = options.font,
                              .color = options.labelColor});
    }
}

void Button::setFill(const QColor& fill)
{
    // Kept as well, since showPressed() returns to this fill after a press.
    options.fill = fill;
    shape->setFill(fill);
}

void Button::touched(const Touch& touch)
{
    using enum Touch::Phase;
    const bool isOnIt = options.enabled && covers(touch.position);
    // For a disabled button isOnIt is false, so its lift becomes `cancelled` and onRelease needs
    // no check of its own.
    const Touch::Phase phase = touch.phase == ended && !isOnIt ? cancelled : touch.phase;

    showPressed(isOnIt && (phase == began || phase == moved));
    if (options.enabled && options.onTouch)
        options.onTouch({phase, touch.position, touch.start});
    if (phase == ended && options.onRelease)
        options.onRelease();
}

void Button::showPressed(bool pressed)
{
    if (options.pressedFill)
        shape->setFill(pressed ? *options.pressedFill : options.fill);
    if (picture && !options.pressedImage.isEmpty())
        picture->setName(pressed ? options.pressedImage : options.image);
    if (caption && options.pressedLabelColor)
        caption->setColor(pressed ? *options.pressedLabelColor : options.labelColor);
}

} // namespace vellinor
