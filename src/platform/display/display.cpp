#include "platform/display/display.h"

#include "platform/display/pictureCache.h"
#include "platform/display/window.h"
#include "platform/widgets/nativeObject.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGuiApplication>

#include <algorithm>

namespace vellinor {

Display::Display(QSize pixels, const QString& artworkDirectory, Scheduler& scheduler)
    : scheduler(scheduler), unit(pixels.width() / contentWidth, pixels.height() / contentHeight),
      pictureCache(std::make_unique<PictureCache>(artworkDirectory, pixels * qGuiApp->devicePixelRatio())),
      appRoot(new Group(*this)), systemRoot(new Group(*this))
{
    Window::Input input{
        .press =
            [this](QPointF point) {
                endComposition();
                handleInput([&] { touches.press(touchRoot(), point); });
            },
        .move = [this](QPointF point) { handleInput([&] { touches.move(point); }); },
        .release = [this](QPointF point) { handleInput([&] { touches.release(point); }); },
        .wheel =
            [this](QPointF point, double distance) {
                handleInput([&] { TouchRouter::turnWheel(touchRoot(), point, distance); });
            },
        .key =
            [this](const QKeyEvent& key) {
                bool isKept = false;
                handleInput([&] { isKept = onKey && onKey(key); });
                return isKept;
            },
    };
    widgets = std::make_unique<Window>(pixels, std::move(input));
    widgets->appScene().addItem(&appRoot->graphicsItem());
    widgets->systemScene().addItem(&systemRoot->graphicsItem());
    widgets->setWindowIcon(QIcon(artworkDirectory + "/appIcon.png"));
    setBackground(white);
    widgets->show();
    scheduler.showFrame = [this] { showFrame(); };
}

Display::~Display()
{
    scheduler.showFrame = {};
    // So that no handler runs while the tree is taken apart.
    appRoot->endLife();
    systemRoot->endLife();
}

void Display::systemLayerChanged()
{
    cancelTouch();
    widgets->showSystemSurface(!systemRoot->children().empty());
}

double Display::pixelRatio() const
{
    return widgets->devicePixelRatioF();
}

void Display::setBackground(const QColor& color)
{
    widgets->appScene().setBackgroundBrush(color);
}

std::optional<QSize> Display::pictureSize(const QString& name) const
{
    return pictureCache->sizeOf(name);
}

void Display::prefetchPictures(const QStringList& names)
{
    for (const QString& name : names)
        pictureCache->prefetch(name);
}

void Display::dropKeyboard()
{
    widgets->setFocus();
}

// What an input method still composes counts as typed before a button can read the field. Taking the
// keyboard away commits it exactly once with fcitx5 and ibus alike; asking them to commit does nothing with
// the one and commits twice with the other.
void Display::endComposition()
{
    const auto isComposing = [](const auto& object) { return object && object->isComposing(); };
    if (std::ranges::any_of(nativeObjects, isComposing))
        dropKeyboard();
}

bool Display::isTyping() const
{
    return widgets->focusWidget() && widgets->focusWidget() != widgets.get();
}

// The scenes first note what has changed and ask the window for an update, which paints and flushes.
void Display::showFrame()
{
    QCoreApplication::sendPostedEvents(&widgets->appScene());
    QCoreApplication::sendPostedEvents(&widgets->systemScene());
    QCoreApplication::sendPostedEvents(widgets.get(), QEvent::UpdateRequest);
}

void Display::handleInput(const std::function<void()>& input)
{
    scheduler.handleEvent(input);
}

Group& Display::touchRoot() const
{
    return systemRoot->children().empty() ? *appRoot : *systemRoot;
}

void Display::placeNativeObjects()
{
    std::erase_if(nativeObjects, [](const auto& object) { return !object; });
    for (const auto& object : std::vector(nativeObjects)) {
        if (object)
            object->place();
    }
}

void Display::dispose(std::unique_ptr<DisplayObject> removed)
{
    if (removedObjects.empty())
        QMetaObject::invokeMethod(
            widgets.get(), [this] { std::exchange(removedObjects, {}); }, Qt::QueuedConnection);
    removedObjects.push_back(std::move(removed));
}

} // namespace vellinor
