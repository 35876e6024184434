#include "platform/scheduler.h"

#include <QEasingCurve>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace vellinor {
namespace {

constexpr auto frameTime = 16ms;

// Frames lie on one grid, so that animations that run together share their repaints.
milliseconds frameAfter(milliseconds time)
{
    return (time / frameTime + 1) * frameTime;
}

QEasingCurve curveOf(Easing easing)
{
    constexpr QEasingCurve::Type types[] = {QEasingCurve::Linear, QEasingCurve::InQuad, QEasingCurve::OutQuad,
                                            QEasingCurve::OutCubic};
    return types[static_cast<int>(easing)];
}

// Marks the time of an event, and ends that mark also when the event throws.
struct EventScope {
    explicit EventScope(bool& isInEvent) : isInEvent(isInEvent), wasInEvent(std::exchange(isInEvent, true)) {}
    EventScope(const EventScope&) = delete;
    ~EventScope() { isInEvent = wasInEvent; }

    bool& isInEvent;
    bool wasInEvent;
};

} // namespace

Scheduler::Scheduler(const Clock& clock) : clock(clock), alarm(std::make_unique<QTimer>())
{
    alarm->setSingleShot(true);
    alarm->setTimerType(Qt::PreciseTimer);
    alarm->callOnTimeout([this] { runDue(); });
}

Scheduler::~Scheduler() = default;

void Scheduler::handleEvent(const Action& event)
{
    if (isInEvent) {
        event();
        return;
    }
    // What code outside any event left is saved in a step of its own, never with this event's changes.
    endEvent();
    const EventScope scope(isInEvent);
    try {
        event();
    } catch (...) {
        settle();
        throw;
    }
    if (showFrame && isDue())
        showFrame();
    settle();
}

void Scheduler::endEvent()
{
    const EventScope scope(isInEvent);
    settle();
}

bool Scheduler::isDue() const
{
    return eventEnd.isDue && eventEnd.isDue();
}

// An event that the end itself begins (a redraw after a failed step) is a part of it, and what that holds
// is settled here too. A failed step holds nothing, so only a few rounds are ever due.
void Scheduler::settle()
{
    constexpr int rounds = 4;
    for (int round = 0; round < rounds && isDue(); ++round)
        eventEnd.settle();
    if (isDue())
        qWarning("Work is still due at the end of an event");
}

TimerId Scheduler::every(const Life& owner, milliseconds interval, int times, Action action)
{
    if (times == 0)
        return TimerId::none;
    return start(owner, clock.sinceLaunch() + interval,
                 [this, interval, times, action = std::move(action)]() mutable {
                     const milliseconds next = clock.sinceLaunch() + interval;
                     action();
                     return times == endlessly || --times > 0 ? std::optional(next) : std::nullopt;
                 });
}

TimerId Scheduler::tween(const Life& owner, milliseconds delay, milliseconds time, Easing easing,
                         std::function<void(double)> step, Action done)
{
    const milliseconds begin = clock.sinceLaunch() + delay;
    const milliseconds end = begin + time;
    auto frame = [this, begin, end, curve = curveOf(easing), step = std::move(step),
                  done = std::move(done)]() -> std::optional<milliseconds> {
        if (const milliseconds now = clock.sinceLaunch(); now < end) {
            step(curve.valueForProgress(1.0 * (now - begin) / (end - begin)));
            return std::min(frameAfter(now), end);
        }
        step(1);
        if (done)
            done();
        return std::nullopt;
    };
    return start(owner, std::min(frameAfter(begin), end), std::move(frame));
}

void Scheduler::cancel(TimerId id)
{
    timers.erase(id);
}

std::optional<milliseconds> Scheduler::nextDue() const
{
    std::optional<milliseconds> next;
    for (const auto& [id, timer] : timers)
        next = std::min(timer.due, next.value_or(timer.due));
    return next;
}

void Scheduler::runDue()
{
    std::vector<std::pair<milliseconds, TimerId>> due;
    for (const auto& [id, timer] : timers) {
        if (timer.due <= clock.sinceLaunch())
            due.emplace_back(timer.due, id);
    }
    std::ranges::sort(due);
    for (const auto& [time, id] : due)
        run(id);
    setAlarm();
}

TimerId Scheduler::start(const Life& owner, milliseconds due, Tick tick)
{
    const TimerId id{++lastId};
    timers[id] = {owner, due, std::make_shared<Tick>(std::move(tick))};
    setAlarm();
    return id;
}

// A tick may cancel any timer, its own included.
void Scheduler::run(TimerId id)
{
    if (!timers.contains(id))
        return;
    const Timer timer = timers.at(id);
    std::optional<milliseconds> next;
    if (!timer.owner.expired())
        handleEvent([&] { next = (*timer.tick)(); });
    if (next && timers.contains(id))
        timers.at(id).due = *next;
    else
        timers.erase(id);
}

void Scheduler::setAlarm()
{
    std::erase_if(timers, [](const auto& entry) { return entry.second.owner.expired(); });
    if (const auto next = nextDue())
        alarm->start(std::max(*next - clock.sinceLaunch(), 0ms));
    else
        alarm->stop();
}

} // namespace vellinor
