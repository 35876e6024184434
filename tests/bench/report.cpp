/*
 * Times inputs by watching the application's events, and prints each result beside its goal. An
 * input runs under a filter that notes the end of the first frame; the time goes into a set of
 * samples, whose percentiles are compared when a row is printed. A missed goal changes only the
 * word in its row. The filters install themselves on the application object, so it must exist
 * before a counter or a timing is made.
 */
#include "bench/report.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace vellinor {
namespace {

void printRow(const QString& what, const QString& figures, const QString& goal, const char* verdict)
{
    std::printf("%-50s %-30s %-22s %s\n", qUtf8Printable(what), qUtf8Printable(figures), qUtf8Printable(goal),
                verdict);
    std::fflush(stdout);
}

// A string literal picks the overload above, since it converts to a pointer more directly than to
// bool.
void printRow(const QString& what, const QString& figures, const QString& goal, bool isMet)
{
    printRow(what, figures, goal, isMet ? "met" : "MISSED");
}

QString timesText(const Samples& samples)
{
    return QString::asprintf("%6.1f / %5.1f ms (n = %zu)", samples.percentile(50), samples.percentile(95),
                             samples.size());
}

// Notes when the first frame is on the screen: the end of the update of a window, in which its widgets
// are painted and the result is flushed to the screen, or else the end of a paint outside one.
class FrameWatch : public QObject {
public:
    explicit FrameWatch(const QElapsedTimer& watch) : watch(watch)
    {
        // The member counter has installed its filter by now. The filter installed last is called
        // first, so this one sees an event before the counter does.
        QCoreApplication::instance()->installEventFilter(this);
    }

    std::optional<double> frameTime;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool isUpdate = event->type() == QEvent::UpdateRequest && watched->isWidgetType() &&
                              static_cast<QWidget*>(watched)->isWindow();
        // While an event is delivered by hand, everything passes through, including that same
        // event on its second arrival; otherwise this would recurse without end. Once a frame has
        // been noted, events pass untouched.
        if (isDelivering || frameTime || !(isUpdate || event->type() == QEvent::Paint))
            return false;
        // Delivered here, so that its end can be seen.
        const int paintsBefore = paints.count;
        isDelivering = true;
        QCoreApplication::sendEvent(watched, event);
        isDelivering = false;
        // An update in which no widget was painted puts nothing on the screen, so the watch goes
        // on to the next.
        if (!isUpdate || paints.count > paintsBefore)
            frameTime = static_cast<double>(watch.nsecsElapsed()) / 1e6;
        // The event has already reached its target; returning false would deliver it a second
        // time.
        return true;
    }

private:
    // Held by reference and started only after this object is built, so installing the filters is
    // not timed.
    const QElapsedTimer& watch;
    PaintCounter paints;
    bool isDelivering = false;
};

struct InputTime {
    double toFrame;
    double whole;
};

InputTime timeInput(const std::function<void()>& input)
{
    QElapsedTimer watch;
    const FrameWatch frame(watch);
    watch.start();
    input();
    const double whole = static_cast<double>(watch.nsecsElapsed()) / 1e6;
    // The input has to paint before it returns. A frame that would come from a later event is not
    // seen, and the input is rejected.
    if (!frame.frameTime)
        throw std::runtime_error("a measured input painted nothing");
    return {*frame.frameTime, whole};
}

} // namespace

PaintCounter::PaintCounter()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject*, QEvent* event)
{
    count += event->type() == QEvent::Paint;
    // Never consumes the event, so counting does not alter what is painted.
    return false;
}

void Samples::time(const std::function<void()>& input)
{
    add(timeInput(input).toFrame);
}

void InputSamples::time(const std::function<void()>& input)
{
    const InputTime time = timeInput(input);
    toFrame.add(time.toFrame);
    whole.add(time.whole);
}

double Samples::percentile(int percent) const
{
    auto sorted = values;
    std::ranges::sort(sorted);
    // The index is rounded down: of 200 samples the 95th percentile is index 190, and of 15 the
    // median is index 7, the eighth smallest. An empty set, or 100 percent, makes at() throw.
    return sorted.at(sorted.size() * percent / 100);
}

void printHeading()
{
    std::printf("%-50s %-30s %s\n", "", "median / 95th percentile", "goal");
}

void printTimes(const QString& what, const Samples& samples, TimeGoal goal)
{
    // Without a second goal the 95th percentile is still printed but has no say in the verdict.
    const bool hasSlowGoal = goal.percentile95 > 0;
    printRow(what, timesText(samples),
             hasSlowGoal ? QString("%1 / %2 ms").arg(goal.median).arg(goal.percentile95)
                         : QString("%1 ms").arg(goal.median),
             samples.percentile(50) <= goal.median &&
                 (!hasSlowGoal || samples.percentile(95) <= goal.percentile95));
}

void printTimes(const QString& what, const InputSamples& samples, TimeGoal goal)
{
    printTimes(what, samples.toFrame, goal);
    printRow("  the whole handler, with its save", timesText(samples.whole), "none", "");
}

void printFigure(const QString& what, double value, const QString& unit, double goal)
{
    printRow(what, QString::asprintf("%6.1f ", value) + unit, QString::number(goal) + ' ' + unit,
             value <= goal);
}

double mebibytes(const QByteArray& field)
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QByteArray all = status.readAll();
    // For a line such as "VmRSS:   51200 kB" the number starts after the colon; atof skips the
    // blanks, stops at the unit, and the result is 50. The field must be one that the file
    // contains.
    return std::atof(all.constData() + all.indexOf(field + ':') + field.size() + 1) / 1024;
}

} // namespace vellinor
