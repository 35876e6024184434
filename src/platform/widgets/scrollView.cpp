/*
 * Scrolls by moving one inner group up and down. A touch stops any motion and sets the grip,
 * drag() moves the content with the finger, and the lift goes through fling() or settle() to a
 * resting place. Every move ends in setOffset(), which tells subclasses through offsetChanged().
 * At most one glide runs at a time, held in `motion`, so stop() comes before a new one.
 */
#include "platform/widgets/scrollView.h"

#include "platform/display/display.h"

#include <algorithm>
#include <cmath>

namespace vellinor {
namespace {

constexpr double dragThreshold = 10;
constexpr double overdragResistance = 0.4;
constexpr double longestBounce = 30;
constexpr double slowestFling = 0.08; // units per millisecond
constexpr auto speedWindow = 100ms;
constexpr auto flingTime = 1100ms;
constexpr auto settleTime = 250ms;

// Easing::outCubic sets off at three times its mean speed.
constexpr double startToMeanSpeed = 3;

} // namespace

ScrollView::ScrollView(Group& parent, const Options& options)
    : Group(parent, {.y = options.top}), options(options), scrolled(&add<Group>())
{
    setSize(contentWidth, options.bottom - options.top, anchor::topLeft);
    clipToBounds();
}

void ScrollView::scrollTo(double offset, milliseconds time)
{
    stop();
    if (time > 0ms)
        glide(restingPlace(offset), time);
    else
        setOffset(restingPlace(offset));
}

bool ScrollView::claimsDrag(QPointF travel) const
{
    return std::abs(travel.y()) > dragThreshold ||
           (options.takesSidewaysDrags && std::abs(travel.x()) > dragThreshold);
}

bool ScrollView::isCoasting() const
{
    // The last few units look like standing still, and a tap there is meant as one.
    return flingEnd && std::abs(*flingEnd - offset()) > dragThreshold;
}

void ScrollView::turnWheel(double distance)
{
    if (options.snap > 0) {
        wheelRemainder += distance;
        // Small turns add up to one row. With a snap of 32, turns of 15 wait at 15 and 30; the
        // third makes 45, moves by exactly 32 and drops the rest.
        if (std::abs(wheelRemainder) < options.snap)
            return;
        distance = std::copysign(options.snap, std::exchange(wheelRemainder, 0));
    }
    scrollTo(offset() + distance);
}

DisplayObject* ScrollView::touchTargetAt(QPointF point)
{
    // Content that is clipped away must not catch touches outside the window.
    return covers(point) ? Group::touchTargetAt(point) : nullptr;
}

void ScrollView::touched(const Touch& touch)
{
    switch (touch.phase) {
    case Touch::Phase::began: {
        stop();
        const double inside = withinContent(offset());
        // Undoes the resistance in drag(), so that content caught past its end does not jump. At
        // 20 past the top, grip plus finger height is 50, and drag() turns that into 20 again.
        grip = inside + (offset() - inside) / overdragResistance - touch.position.y();
        trail = {{display.scheduler.clock.sinceLaunch(), touch.position.y()}};
        break;
    }
    case Touch::Phase::moved:
        drag(touch.position.y());
        break;
    case Touch::Phase::ended:
        fling(fingerSpeed());
        break;
    case Touch::Phase::cancelled:
        // A glide started since the finger came down is left to run.
        if (motion == TimerId::none)
            settle();
        break;
    }
    if (options.onTouch)
        options.onTouch(touch);
}

double ScrollView::withinContent(double offset) const
{
    // Taking off y() makes the end independent of the scrolling. An end at 1000 in a window of 400
    // allows -600 to 0; content shorter than the window stays at 0.
    const double contentEnd = scrolled->bottom() - scrolled->y() + options.bottomPadding;
    return std::clamp(offset, std::min(localBounds().height() - contentEnd, 0.0), 0.0);
}

double ScrollView::restingPlace(double offset) const
{
    // Snaps first and limits afterwards, so the content's end may rest off the grid: with a snap
    // of 32 and a limit of -50, -60 becomes -64 and then -50.
    return withinContent(options.snap > 0 ? std::round(offset / options.snap) * options.snap : offset);
}

void ScrollView::setOffset(double offset)
{
    scrolled->setY(offset);
    offsetChanged();
}

void ScrollView::glide(double to, milliseconds time, Action done)
{
    const auto step = [this, from = offset(), to](double progress) {
        setOffset(std::lerp(from, to, progress));
    };
    // When already there, nothing starts and `done` is not called.
    if (to != offset())
        motion = display.scheduler.tween(life(), 0ms, time, Easing::outCubic, step, std::move(done));
}

void ScrollView::stop()
{
    cancel(std::exchange(motion, TimerId::none));
    flingEnd.reset();
}

void ScrollView::drag(double y)
{
    const milliseconds now = display.scheduler.clock.sinceLaunch();
    trail.push_back({now, y});
    // The sample just added has age 0, so the trail cannot run empty.
    while (now - trail.front().time > speedWindow)
        trail.pop_front();

    const double inside = withinContent(grip + y);
    setOffset(inside + (grip + y - inside) * overdragResistance);
}

double ScrollView::fingerSpeed() const
{
    const milliseconds time = display.scheduler.clock.sinceLaunch() - trail.front().time;
    // A finger held still for more than 50 ms before the lift does not fling.
    const bool hasPaused = display.scheduler.clock.sinceLaunch() - trail.back().time > speedWindow / 2;
    return time == 0ms || hasPaused ? 0
                                    : (trail.back().y - trail.front().y) / static_cast<double>(time.count());
}

void ScrollView::fling(double speed)
{
    // At -1 unit per ms from -100, the free end is about -466.7. If the content ends at -300, a
    // tenth of the excess is the bounce, so the glide goes to -316.7 in 650 ms and settle() brings
    // it back to -300.
    const double free = offset() + speed * flingTime.count() / startToMeanSpeed;
    const double bounce = std::clamp((free - withinContent(free)) / 10, -longestBounce, longestBounce);
    const double end = restingPlace(free) + bounce;
    // Snapping can put the end behind the finger's direction, which would make the glide's time
    // negative.
    const bool leadsOn = (end - offset()) * speed > 0 && offset() == withinContent(offset());
    if (std::abs(speed) < slowestFling || !leadsOn) {
        settle();
        return;
    }
    stop();
    glide(end, milliseconds(std::lround(startToMeanSpeed * (end - offset()) / speed)), [this] { settle(); });
    // Set after stop(), which clears it.
    flingEnd = end;
}

void ScrollView::settle()
{
    scrollTo(offset(), settleTime);
}

} // namespace vellinor
