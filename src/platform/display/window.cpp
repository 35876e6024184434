#include "platform/display/window.h"

#include "platform/device.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QWindow>

#include <algorithm>

namespace vellinor {
namespace {

// In content units.
constexpr double wheelNotch = 48;

} // namespace

// Qt gathers every change of a frame into one region, and the surface decides from it how to paint: one
// rectangle in one pass, or only the pieces that changed, in passes. Clipped to one rectangle, the raster
// engine copies and fills directly; clipped to several, it goes span by span and hands each large drawing
// to other threads, which took nearly twice as long on the scrolling icon grid. So each large piece is
// painted alone, and the small ones together. No pass paints outside the change, where a text field or an
// alert may lie above the surface.
class Surface : public QGraphicsView {
public:
    Surface(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent)
    {
        setViewportUpdateMode(MinimalViewportUpdate);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const QList<QRegion> passes =
            event->region().rectCount() > 1 ? passesOf(event->region()) : QList<QRegion>();
        if (passes.size() <= 1) {
            QGraphicsView::paintEvent(event);
            return;
        }
        QPaintEngine* const engine = QPainter(viewport()).paintEngine();
        const QPoint offset = viewport()->mapTo(window(), QPoint());
        for (const QRegion& pass : passes) {
            engine->setSystemClip(pass.translated(offset));
            QPaintEvent passEvent(pass);
            QGraphicsView::paintEvent(&passEvent);
        }
        engine->setSystemClip(event->region().translated(offset));
    }

private:
    // A pass of its own costs about what painting a sixty-fourth of the surface does.
    static constexpr int largeShare = 64;
    static constexpr qsizetype mostPasses = 16;

    QList<QRegion> passesOf(const QRegion& change) const
    {
        const auto area = [](const QRect& piece) { return qint64(piece.width()) * piece.height(); };
        const qint64 large = qint64(viewport()->width()) * viewport()->height() / largeShare;
        QList<QRect> pieces = piecesOf(change);
        std::ranges::sort(pieces, std::greater(), area);
        QList<QRegion> passes;
        QRegion small;
        for (const QRect& piece : pieces) {
            if (area(piece) >= large && passes.size() < mostPasses)
                passes.append(piece);
            else
                small += piece;
        }
        if (!small.isEmpty())
            passes.append(small);
        return passes;
    }

    // Qt cuts a change into bands across, so a rectangle beside a taller one comes in pieces, which are
    // put together again here.
    static QList<QRect> piecesOf(const QRegion& change)
    {
        QList<QRect> pieces;
        for (const QRect& band : change) {
            const auto above = std::ranges::find_if(pieces, [&](const QRect& piece) {
                return piece.left() == band.left() && piece.right() == band.right() &&
                       piece.bottom() + 1 == band.top();
            });
            if (above != pieces.end())
                above->setBottom(band.bottom());
            else
                pieces.append(band);
        }
        return pieces;
    }
};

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

QGraphicsScene& Window::appScene() const
{
    return *appSurface->scene();
}

QGraphicsScene& Window::systemScene() const
{
    return *systemSurface->scene();
}

Surface* Window::addSurface()
{
    auto* scene = new QGraphicsScene(0, 0, contentWidth, contentHeight, this);
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);

    auto* surface = new Surface(scene, this);
    surface->setFrameShape(QFrame::NoFrame);
    surface->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    surface->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    surface->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    surface->setGeometry(rect());
    surface->setTransform(stretch);
    surface->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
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
