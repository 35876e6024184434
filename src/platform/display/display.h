// The screen: the roots of the display tree, its measures, and the input that arrives on it.
#pragma once

#include "platform/display/color.h"
#include "platform/display/group.h"
#include "platform/display/touchRouter.h"

class QKeyEvent;

namespace vellinor {

class NativeObject;
class PictureCache;
class Window;

class Display {
public:
    Display(QSize pixels, const QString& artworkDirectory, Scheduler& scheduler);
    ~Display();

    // The root of all that the app shows. What is added here lies above every screen, and a timer
    // started here runs for as long as the app does.
    Group& stage() const { return *appRoot; }

    // Above the stage and its native objects; while it holds anything, it gets every touch.
    Group& systemLayer() const { return *systemRoot; }
    void systemLayerChanged();

    double aspectFactor() const { return unit.width() / unit.height(); }
    QSizeF pixelsPerUnit() const { return unit; }
    QSizeF pixelSize() const { return {contentWidth * unit.width(), contentHeight * unit.height()}; }

    // The window's device pixels to each of its pixels.
    double pixelRatio() const;
    void setBackground(const QColor& color);

    // In pixels; nothing when the file is missing or does not decode.
    std::optional<QSize> pictureSize(const QString& name) const;

    // Begins to decode these in the background, for a screen that is about to show them.
    void prefetchPictures(const QStringList& names);

    // The touch in progress is cancelled, and the rest of it goes nowhere.
    void cancelTouch() { touches.cancel(); }

    void dropKeyboard();
    bool isTyping() const;

    // Paints what has changed and flushes it to the window now, rather than when the event loop comes round.
    void showFrame();

    // Sees each key first; true keeps it from the text input that has the keyboard.
    std::function<bool(const QKeyEvent&)> onKey;

    Window& window() const { return *widgets; }
    PictureCache& pictures() const { return *pictureCache; }

    Scheduler& scheduler;

    // The file that web views load their engine from.
    QString webEngineModule;

private:
    friend class DisplayObject;
    friend class NativeObject;

    Group& touchRoot() const;
    void endComposition();
    void handleInput(const std::function<void()>& input);
    void placeNativeObjects();
    void dispose(std::unique_ptr<DisplayObject> removed);

    QSizeF unit;
    TouchRouter touches;
    std::vector<Handle<NativeObject>> nativeObjects;
    std::unique_ptr<PictureCache> pictureCache;
    std::unique_ptr<Window> widgets;
    std::unique_ptr<Group> appRoot;
    std::unique_ptr<Group> systemRoot;
    std::vector<std::unique_ptr<DisplayObject>> removedObjects;
};

} // namespace vellinor
