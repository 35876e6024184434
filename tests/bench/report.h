// Measuring, and the table of results.
#pragma once

#include <QObject>

#include <functional>
#include <map>
#include <vector>

namespace vellinor {

// Counts the repaints of every widget of the process while it lives.
class PaintCounter : public QObject {
public:
    PaintCounter();

    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class Samples {
public:
    void add(double value) { values.push_back(value); }

    // Adds the milliseconds from the input to the end of the first frame that it puts on the screen.
    // Throws if it causes none.
    void time(const std::function<void()>& input);

    double percentile(int percent) const;
    bool isEmpty() const { return values.empty(); }
    size_t size() const { return values.size(); }

private:
    std::vector<double> values;
};

// Each input is timed twice: up to its frame on the screen, and up to the end of its handling, which
// includes whatever is saved after the frame.
struct InputSamples {
    Samples toFrame;
    Samples whole;

    void time(const std::function<void()>& input);
};

struct TimeGoal {
    double median = 0;
    double percentile95 = 0; // 0: no goal
};

void printHeading();
void printTimes(const QString& what, const Samples& samples, TimeGoal goal);

// The time to the frame against the goal, then the whole handling, which has none.
void printTimes(const QString& what, const InputSamples& samples, TimeGoal goal);
void printFigure(const QString& what, double value, const QString& unit, double goal);

// A line of /proc/self/status, such as "VmHWM".
double mebibytes(const QByteArray& field);

} // namespace vellinor
