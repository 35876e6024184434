#include "trial/report.h"

#include <algorithm>
#include <cstdio>

namespace vellinor::trial {

void Samples::add(double value)
{
    const std::scoped_lock lock(turn);
    values.push_back(value);
}

double Samples::percentile(int percent) const
{
    const std::scoped_lock lock(turn);
    if (values.empty())
        return 0;
    auto sorted = values;
    std::ranges::sort(sorted);
    return sorted.at(std::min(sorted.size() - 1, sorted.size() * percent / 100));
}

size_t Samples::size() const
{
    const std::scoped_lock lock(turn);
    return values.size();
}

QString lifetimeAtMedian(const Samples& lifetimes)
{
    if (lifetimes.size() == 0)
        return "none within the trial";
    return QString("%1 s at the median (n = %2)")
        .arg(lifetimes.percentile(50), 0, 'f', 1)
        .arg(lifetimes.size());
}

void printRow(const QString& what, const QString& figures, const QString& goal, bool isMet)
{
    std::printf("%-40s %-56s %-40s %s\n", qUtf8Printable(what), qUtf8Printable(figures), qUtf8Printable(goal),
                isMet ? "met" : "MISSED");
    std::fflush(stdout);
}

} // namespace vellinor::trial
