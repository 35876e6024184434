// The driver's eyes.
#include "driver/appDriver.h"
#include "platform/display/window.h"
#include "platform/widgets/scrollView.h"

#include <QScreen>

namespace vellinor {
namespace {

// Walks depth first, each object before its own children, so later entries come from later
// siblings. A child with an alpha of zero or less is left out with everything below it; the alpha
// of the starting group is not looked at.
void collect(const Group& group, std::vector<DisplayObject*>& found)
{
    for (const auto& child : group.children()) {
        if (child->alpha() <= 0)
            continue;
        found.push_back(child.get());
        if (const auto* inner = dynamic_cast<const Group*>(child.get()))
            collect(*inner, found);
    }
}

// By more than the rounding of an image drawn in another clip: a blend can come out a step or two apart
// when a piece is painted alone.
bool differs(QRgb one, QRgb other)
{
    // Per channel: 200 against 202 counts as equal, 200 against 203 does not. Alpha is not
    // compared.
    constexpr int rounding = 2;
    return std::abs(qRed(one) - qRed(other)) > rounding || std::abs(qGreen(one) - qGreen(other)) > rounding ||
           std::abs(qBlue(one) - qBlue(other)) > rounding;
}

// Gives the smallest rectangle around all differing pixels: differences at (1, 1) and (5, 3) give
// 5 x 3 pixels at 1, 1. Both images must have the same size and 32 bits a pixel, because the lines
// are read as QRgb and the loops follow the size of the first.
QRect differenceOf(const QImage& shown, const QImage& repainted)
{
    QRect difference;
    for (int y = 0; y < shown.height(); ++y) {
        const auto* shownLine = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const auto* repaintedLine = reinterpret_cast<const QRgb*>(repainted.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            if (differs(shownLine[x], repaintedLine[x]))
                difference |= QRect(x, y, 1, 1);
        }
    }
    return difference;
}

} // namespace

std::vector<DisplayObject*> AppDriver::objects() const
{
    std::vector<DisplayObject*> found;
    // The stage goes before the system layer, so the objects of the system layer end the list.
    collect(context().platform.display.stage(), found);
    collect(context().platform.display.systemLayer(), found);
    return found;
}

QStringList AppDriver::texts() const
{
    QStringList found;
    for (const Text* text : all<Text>())
        found << text->text();
    return found;
}

Text* AppDriver::findText(const QString& text) const
{
    // Later matches overwrite earlier ones, so the last one found wins; null means that none
    // matched.
    Text* frontmost = nullptr;
    for (Text* candidate : all<Text>()) {
        if (candidate->text().trimmed() == text.trimmed())
            frontmost = candidate;
    }
    return frontmost;
}

Text& AppDriver::text(const QString& text) const
{
    if (Text* found = findText(text))
        return *found;
    throw std::runtime_error(
        ('"' + text + "\" is not among the texts shown: " + texts().join(" | ")).toStdString());
}

std::vector<Image*> AppDriver::images(const QString& name) const
{
    auto found = all<Image>();
    // The slash put before both names makes the match start at a whole path part: "star.png" finds
    // "images/star.png" but not "images/bigstar.png". A full path matches as well.
    std::erase_if(found, [&](const Image* image) { return !('/' + image->name()).endsWith('/' + name); });
    return found;
}

TextInput& AppDriver::input() const
{
    const auto found = all<TextInput>();
    if (found.empty())
        throw std::runtime_error("no text input is shown");
    return *found.back();
}

bool AppDriver::isInView(const DisplayObject& object)
{
    constexpr double margin = 2;
    // Starts with the whole content area and cuts it down by every scroll view around the object.
    // Other groups do not clip, and the object counts as in view by its centre alone.
    QRectF visible(0, 0, contentWidth, contentHeight);
    for (const Group* group = object.parent(); group; group = group->parent()) {
        if (dynamic_cast<const ScrollView*>(group))
            visible &= group->screenBounds().adjusted(0, margin, 0, -margin);
    }
    return visible.contains(object.screenBounds().center());
}

std::string_view AppDriver::scene() const
{
    return context().platform.scenes.current().value_or(SceneId()).name;
}

QString AppDriver::alert() const
{
    // Title, message and buttons in this order, such as "提示|還原成功。|OK", so the first button is
    // section 2. No alert gives an empty string.
    const NativeAlert* alert = context().platform.dialogs.currentAlert();
    return alert ? (QStringList{alert->title, alert->message} + alert->buttons).join('|') : QString();
}

QColor AppDriver::colorAt(QPointF point) const
{
    return context().platform.display.window().grab({pixelOf(point), QSize(1, 1)}).toImage().pixelColor(0, 0);
}

QImage AppDriver::shownPixels() const
{
    // Reads what is on the screen now, while repaintedPixels() makes the window draw itself again.
    // Both convert to RGB32 so that they can be compared pixel by pixel.
    const Window& window = context().platform.display.window();
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage AppDriver::repaintedPixels() const
{
    return context().platform.display.window().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A reply may have come in while the events were handled, so what it changed is put on the screen first.
void AppDriver::checkFrame() const
{
    context().platform.display.showFrame();
    const QImage shown = shownPixels();
    const QImage repainted = repaintedPixels();
    if (shown == repainted)
        return;
    // Images of different sizes cannot be compared line by line, so the whole window is reported.
    // An empty rectangle means that the differences were within rounding, and passes.
    const QRect stale = shown.size() == repainted.size() ? differenceOf(shown, repainted) : shown.rect();
    if (!stale.isEmpty())
        throw std::runtime_error(
            QString("the window shows what a full repaint does not draw in %1 x %2 pixels at %3, %4")
                .arg(stale.width())
                .arg(stale.height())
                .arg(stale.x())
                .arg(stale.y())
                .toStdString());
}

void AppDriver::screenshot(const QString& path) const
{
    if (!context().platform.display.window().grab().save(path))
        throw std::runtime_error("cannot save " + path.toStdString());
}

} // namespace vellinor
