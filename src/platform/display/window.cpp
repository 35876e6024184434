#include "platform/display/window.h"

#include "platform/device.h"

#include <QMouseEvent>
#include <QWindow>

namespace vellinor {
namespace {

// In content units.
constexpr double wheelNotch = 48;

} // namespace

Window::Window(QSize pixels, Input input)
    : input(std::move(input)),
      stretch(QTransform::fromScale(pixels.width() / contentWidth, pixels.height() / contentHeight))
{
    setFixedSize(pixels);
    appSurface = addSurface();
    appSurface->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    systemSurface = addSurface();
    systemSurface->hide();
    setFocus();
    create();
    windowHandle()->installEventFilter(this);
}

QGraphicsView* Window::addSurface()
{
    auto* scene = new QGraphicsScene(0, 0, contentWidth, contentHeight, this);
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);

    auto* surface = new QGraphicsView(scene, this);
    surface->setFrameShape(QFrame::NoFrame);
    surface->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    surface->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    surface->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    surface->setGeometry(rect());
    surface->setTransform(stretch);
    surface->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    surface->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    surface->setInteractive(false);
    surface->setFocusPolicy(Qt::NoFocus);
    surface->viewport()->setFocusPolicy(Qt::NoFocus);
    surface->viewport()->setAutoFillBackground(false);
    surface->viewport()->installEventFilter(this);
    return surface;
}

void Window::showSystemSurface(bool shown)
{
    systemSurface->setVisible(shown);
}

void Window::addNativeWidget(QWidget& widget)
{
    widget.setParent(this);
    widget.stackUnder(systemSurface);
}

QRect Window::toPixels(const QRectF& area) const
{
    const QRectF pixels = stretch.mapRect(area);
    return {pixels.topLeft().toPoint(), pixels.bottomRight().toPoint() - QPoint(1, 1)};
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->isWidgetType())
        return reportPointer(*event);
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    return isKey && input.key(static_cast<const QKeyEvent&>(*event));
}

// A real finger arrives here too: Qt turns the touches that no widget asks for into mouse events.
bool Window::reportPointer(const QEvent& event) const
{
    const auto pointer = [&]() -> auto&
    {
        return static_cast<const QSinglePointEvent&>(event);
    };
    const auto point = [&] { return stretch.inverted().map(pointer().position()); };
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (pointer().button() == Qt::LeftButton)
            input.press(point());
        return true;
    case QEvent::MouseMove:
        input.move(point());
        return true;
    case QEvent::MouseButtonRelease:
        if (pointer().button() == Qt::LeftButton)
            input.release(point());
        return true;
    case QEvent::Wheel:
        input.wheel(point(), wheelNotch * static_cast<const QWheelEvent&>(event).angleDelta().y() /
                                 int(QWheelEvent::DefaultDeltasPerStep));
        return true;
    default:
        return false;
    }
}

} // namespace vellinor
