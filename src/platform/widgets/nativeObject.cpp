/*
 * Ties a widget to a display object: place() converts the object's bounds to window pixels, moves
 * the widget there and hides it when it is not shown or lies outside the window.
 */
#include "platform/widgets/nativeObject.h"

#include "platform/display/display.h"
#include "platform/display/window.h"

namespace vellinor {

NativeObject::NativeObject(Group& parent, QWidget* widget, QPointF position, QSizeF size, Anchor anchor)
    : DisplayObject(parent, position.x(), position.y()), native(widget)
{
    setSize(size.width(), size.height(), anchor);
    display.window().addNativeWidget(*native);
    display.nativeObjects.emplace_back(*this);
    place();
}

// The header only declares QWidget, and deleting one needs its full type.
NativeObject::~NativeObject() = default;

void NativeObject::place()
{
    Window& window = display.window();
    const QRect area = window.toPixels(screenBounds());
    const bool isInSight = isShown() && area.intersects(window.rect());
    const QWidget* focused = window.focusWidget();
    // Comes before the hiding, since Qt moves the focus by itself when a focused widget is hidden.
    if (!isInSight && focused && native->isAncestorOf(focused))
        display.dropKeyboard();
    native->setGeometry(area);
    native->setVisible(isInSight);
}

void NativeObject::endLife()
{
    DisplayObject::endLife();
    place();
}

} // namespace vellinor
