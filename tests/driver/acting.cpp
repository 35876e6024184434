// The driver's finger and keyboard.
#include "driver/appDriver.h"
#include "driver/inputMethod.h"
#include "platform/display/window.h"

#include <QGuiApplication>
#include <QTest>

namespace vellinor {
namespace {

constexpr int longestScroll = 400; // notches of the wheel

DriverInputContext& keyboardOwnersInputMethod(const Display& display)
{
    // Without this check, text composed while nothing has the keyboard could get lost and the test
    // would go on.
    if (!display.isTyping())
        throw std::runtime_error("nothing has the keyboard");
    return DriverInputContext::current();
}

} // namespace

void AppDriver::tap(const QString& text)
{
    // scrollTo() gives up without an error, so the text is looked up again here, and tap() below
    // throws if it is still out of view.
    scrollTo(text);
    tap(this->text(text));
}

void AppDriver::tapImage(const QString& name)
{
    const auto found = images(name);
    if (found.empty())
        throw std::runtime_error("no image " + name.toStdString() + " is shown");
    tap(*found.back());
}

void AppDriver::tap(const DisplayObject& object)
{
    // Each turn of the wheel runs the app's events, which may destroy the object. The handle then
    // turns false, where a plain reference would dangle.
    const Handle<const DisplayObject> target(object);
    // An object above the centre needs the wheel turned up, any other down.
    for (int notch = 0; target && !isInView(*target) && notch < longestScroll; ++notch)
        turnWheel(target->screenBounds().center().y() < centreY ? -1 : 1);
    if (!target || !isInView(*target))
        throw std::runtime_error("what is to be tapped cannot be brought into view");
    tapAt(target->screenBounds().center());
}

void AppDriver::tapAt(QPointF point)
{
    press(point);
    release();
}

void AppDriver::press(QPointF point)
{
    // Kept because release() takes no point and must let go where the finger last was.
    finger = point;
    QTest::mousePress(&window(), Qt::LeftButton, {}, pixelOf(point));
    advance(0ms);
}

void AppDriver::moveTo(QPointF point)
{
    finger = point;
    QTest::mouseMove(&window(), pixelOf(point));
    advance(0ms);
}

void AppDriver::release()
{
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, pixelOf(finger));
    advance(0ms);
}

void AppDriver::drag(QPointF from, QPointF to, milliseconds time)
{
    slide(from, to, time);
    // This pause separates the last move from the release, so a drag of 200 ms takes 300 ms of the
    // clock in all.
    advance(100ms);
    release();
}

void AppDriver::flick(QPointF from, QPointF to, milliseconds time)
{
    slide(from, to, time);
    release();
}

void AppDriver::slide(QPointF from, QPointF to, milliseconds time)
{
    constexpr int steps = 10;
    press(from);
    // The clock moves before the finger does, so that each move has its own time: a slide of 200
    // ms makes ten moves 20 ms apart. The division is in whole milliseconds, so a time under 10 ms
    // passes as none.
    for (int step = 1; step <= steps; ++step) {
        advance(time / steps);
        moveTo(from + (to - from) * step / steps);
    }
}

void AppDriver::turnWheel(int notches, QPointF point)
{
    // Qt counts a turn up the list as positive, hence the minus: 2 notches down become a delta of
    // -240.
    QWheelEvent event(pixelOf(point), window().mapToGlobal(pixelOf(point)), {},
                      {0, -notches * QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window(), &event);
    advance(0ms);
}

// A list draws its rows only as they come into view, so a row is looked for from the list's top down.
void AppDriver::scrollTo(const QString& text)
{
    if (!shows(text))
        turnWheel(-longestScroll);
    // The text is searched for anew after each notch, since rows come and go as the list moves.
    // While it is not found, the wheel goes down from the top.
    for (int notch = 0; notch < longestScroll; ++notch) {
        const Text* found = findText(text);
        if (found && isInView(*found))
            return;
        turnWheel(found && found->screenBounds().center().y() < centreY ? -1 : 1);
    }
}

void AppDriver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&window(), key, modifiers);
    advance(0ms);
}

void AppDriver::type(const QString& text)
{
    // Going by code points keeps a character outside the basic plane in one key press instead of
    // two halves. A line break needs the real Return key; for the rest only the text matters.
    for (const char32_t character : text.toUcs4()) {
        const Qt::Key key = character == '\n' ? Qt::Key_Return : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &window(), key, QString::fromUcs4(&character, 1), {});
    }
    advance(0ms);
}

void AppDriver::compose(const QString& preedit)
{
    keyboardOwnersInputMethod(context().platform.display).compose(preedit);
    advance(0ms);
}

void AppDriver::commit(const QString& text)
{
    keyboardOwnersInputMethod(context().platform.display).commitText(text);
    advance(0ms);
}

void AppDriver::replaceText(const QString& text)
{
    // Selecting and deleting go by keys, and only commit() checks that something has the keyboard.
    pressKey(Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_Delete);
    commit(text);
}

QWindow& AppDriver::window() const
{
    return *context().platform.display.window().windowHandle();
}

QPoint AppDriver::pixelOf(QPointF point) const
{
    const QSizeF unit = context().platform.display.pixelsPerUnit();
    // Rounds to the nearest pixel: at 1.5 pixels per unit, (10, 21) becomes (15, 32).
    return {qRound(point.x() * unit.width()), qRound(point.y() * unit.height())};
}

} // namespace vellinor
