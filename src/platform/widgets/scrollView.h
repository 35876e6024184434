// A full-width window on content that scrolls vertically, with inertia and a bounce at its ends.
// The content reaches as far down as the objects in it do.
#pragma once

#include "platform/display/group.h"

#include <deque>

namespace vellinor {

class ScrollView : public Group {
public:
    struct Options {
        double top = 0;
        double bottom = contentHeight;
        double bottomPadding = 0;        // free space after the content
        double snap = 0;                 // comes to rest only at multiples of this
        bool takesSidewaysDrags = false; // from the objects in it, as it does vertical ones
        TouchHandler onTouch;            // sees each touch that the view has, or has taken over
    };

    ScrollView(Group& parent, const Options& options);

    Group& content() const { return *scrolled; }

    // 0 at the top, negative when scrolled down.
    double offset() const { return scrolled->y(); }

    // Goes no further than the content allows. After the content has shrunk, scrollTo(offset()).
    void scrollTo(double offset, milliseconds time = 0ms);

    bool claimsDrag(QPointF travel) const;
    bool isCoasting() const;
    void turnWheel(double distance);

    DisplayObject* touchTargetAt(QPointF point) override;

protected:
    QRectF localBounds() const override { return ownRectangle(); }
    bool covers(QPointF point) const override { return screenBounds().contains(point); }
    bool takesTouches() const override { return true; }
    void touched(const Touch& touch) override;
    ScrollView* dragTarget() override { return this; }
    virtual void offsetChanged() {}

private:
    struct Sample {
        milliseconds time;
        double y;
    };

    double withinContent(double offset) const;
    double restingPlace(double offset) const;
    void setOffset(double offset);
    void glide(double to, milliseconds time, Action done = {});
    void stop();
    void drag(double y);
    double fingerSpeed() const;
    void fling(double speed);
    void settle();

    Options options;
    Group* scrolled;
    TimerId motion = TimerId::none;
    std::optional<double> flingEnd;
    double grip = 0; // the offset less the finger's height, when the finger came down
    double wheelRemainder = 0;
    std::deque<Sample> trail;
};

} // namespace vellinor
