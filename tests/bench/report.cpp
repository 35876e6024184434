#include "bench/report.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace vellinor {
namespace {

void printRow(const QString& what, const QString& figures, const QString& goal, bool isMet)
{
    std::printf("%-44s %-30s %-22s %s\n", qUtf8Printable(what), qUtf8Printable(figures), qUtf8Printable(goal),
                isMet ? "met" : "MISSED");
    std::fflush(stdout);
}

} // namespace

PaintCounter::PaintCounter()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject*, QEvent* event)
{
    count += event->type() == QEvent::Paint;
    return false;
}

void Samples::time(const std::function<void()>& input)
{
    const PaintCounter paints;
    QElapsedTimer watch;
    watch.start();
    input();
    add(static_cast<double>(watch.nsecsElapsed()) / 1e6);
    if (paints.count == 0)
        throw std::runtime_error("a measured input painted nothing");
}

double Samples::percentile(int percent) const
{
    auto sorted = values;
    std::ranges::sort(sorted);
    return sorted.at(sorted.size() * percent / 100);
}

void printHeading()
{
    std::printf("%-44s %-30s %s\n", "", "median / 95th percentile", "goal");
}

void printTimes(const QString& what, const Samples& samples, TimeGoal goal)
{
    const double median = samples.percentile(50);
    const double slow = samples.percentile(95);
    const bool hasSlowGoal = goal.percentile95 > 0;
    printRow(what, QString::asprintf("%6.1f / %5.1f ms (n = %zu)", median, slow, samples.size()),
             hasSlowGoal ? QString("%1 / %2 ms").arg(goal.median).arg(goal.percentile95)
                         : QString("%1 ms").arg(goal.median),
             median <= goal.median && (!hasSlowGoal || slow <= goal.percentile95));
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
    return std::atof(all.constData() + all.indexOf(field + ':') + field.size() + 1) / 1024;
}

} // namespace vellinor
