#include "platform/scheduler.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace vellinor {
namespace {

using testing::ElementsAre;

struct StillClock : Clock {
    QDateTime now() const override { return QDateTime::fromSecsSinceEpoch(0); }
    milliseconds sinceLaunch() const override { return 0ms; }
};

// The end of each event saves what the event held; here a held change is a word in a list.
struct SchedulerTest : testing::Test {
    SchedulerTest()
    {
        scheduler.eventEnd = {.isDue = [this] { return !held.isEmpty(); },
                              .settle = [this] { steps << std::exchange(held, {}).join('+'); }};
    }

    StillClock clock;
    Scheduler scheduler{clock};
    QStringList held;
    QStringList steps;
};

TEST_F(SchedulerTest, AnEventThatThrowsIsStillSavedAndTheNextIsAnEventOfItsOwn)
{
    EXPECT_THROW(scheduler.handleEvent([this] {
        held << "first";
        throw std::runtime_error("broken");
    }),
                 std::runtime_error);
    scheduler.handleEvent([this] { held << "second"; });
    EXPECT_THAT(steps, ElementsAre("first", "second"));
}

// A step never begins inside another, so a redraw after a failed one cannot save in the middle of it.
TEST_F(SchedulerTest, AnEventBegunWhileAStepSettlesIsAPartOfThatEnd)
{
    scheduler.eventEnd.settle = [this] {
        steps << std::exchange(held, {}).join('+');
        if (steps.size() == 1)
            scheduler.handleEvent([this] { held << "redrawn"; });
        steps << "end";
    };
    scheduler.handleEvent([this] { held << "tap"; });
    EXPECT_THAT(steps, ElementsAre("tap", "end", "redrawn", "end"));
}

// Also where no assertion stops the app: what was held outside an event must not ride on the next step.
TEST_F(SchedulerTest, WhatWasHeldOutsideAnEventIsSavedApartFromTheNext)
{
    held << "outside";
    scheduler.handleEvent([this] { held << "tap"; });
    EXPECT_THAT(steps, ElementsAre("outside", "tap"));
}

} // namespace
} // namespace vellinor
