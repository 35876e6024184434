// Runs timers and the frames of animations by the app's clock. Each belongs to an owner and is
// dropped with it. Screens use it through DisplayObject::after(), every() and animate().
#pragma once

#include "platform/clock.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QTimer;

namespace vellinor {

// Expires when its owner goes.
using Life = std::weak_ptr<const void>;

using Action = std::function<void()>;

enum class TimerId { none };

// A repeat count without an end.
inline constexpr int endlessly = -1;

enum class Easing { linear, inQuad, outQuad, outCubic };

// What the app does at the end of each event: `isDue` says whether there is anything to do.
struct EventEnd {
    std::function<bool()> isDue;
    Action settle;
};

class Scheduler {
public:
    explicit Scheduler(const Clock& clock);
    ~Scheduler();

    // Runs `event` as one event of the app (an input, a timer, a reply), or as a part of the one that is
    // running. Its end follows it, once the frame that shows what it changed is on the screen, and also
    // when it throws.
    void handleEvent(const Action& event);

    // The end of what ran outside handleEvent(), such as the start of the app.
    void endEvent();

    EventEnd eventEnd;
    Action showFrame; // the display's

    TimerId every(const Life& owner, milliseconds interval, int times, Action action);

    // Calls `step` at every frame with the eased progress, which ends at exactly 1, and then `done`.
    TimerId tween(const Life& owner, milliseconds delay, milliseconds time, Easing easing,
                  std::function<void(double)> step, Action done);

    void cancel(TimerId id);

    // The event loop calls these two; so can whoever moves the clock by hand.
    std::optional<milliseconds> nextDue() const;
    void runDue();

    const Clock& clock;

private:
    // Does the work and says when it is due again, if at all.
    using Tick = std::function<std::optional<milliseconds>()>;

    struct Timer {
        Life owner;
        milliseconds due;
        std::shared_ptr<Tick> tick;
    };

    TimerId start(const Life& owner, milliseconds due, Tick tick);
    void run(TimerId id);
    void setAlarm();
    bool isDue() const;
    void settle();

    std::map<TimerId, Timer> timers;
    int lastId = 0;
    bool isInEvent = false;
    std::unique_ptr<QTimer> alarm;
};

} // namespace vellinor
