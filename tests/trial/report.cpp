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

void printRow(const QString& what, const QString& figures, const QString& goal, bool isMet)
{
    std::printf("%-40s %-56s %-40s %s\n", qUtf8Printable(what), qUtf8Printable(figures), qUtf8Printable(goal),
                isMet ? "met" : "MISSED");
    std::fflush(stdout);
}

} // namespace vellinor::trial
