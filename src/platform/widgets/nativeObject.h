// A real widget that stands in the display tree: it follows its group's place, visibility and end.
// As on a phone, it lies above everything that the app draws.
#pragma once

#include "platform/display/displayObject.h"

class QWidget;

namespace vellinor {

class NativeObject : public DisplayObject {
public:
    ~NativeObject() override;

    void place();

    // Whether an input method still holds text that it is composing in it.
    virtual bool isComposing() const { return false; }

protected:
    // Takes over the widget.
    NativeObject(Group& parent, QWidget* widget, QPointF position, QSizeF size, Anchor anchor);

    QWidget& widget() const { return *native; }
    void endLife() override;

private:
    std::unique_ptr<QWidget> native;
};

} // namespace vellinor
