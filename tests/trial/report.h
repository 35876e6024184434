// Samples and the rows of the trials' table.
#pragma once

#include <QString>

#include <mutex>
#include <vector>

namespace vellinor::trial {

// Safe for any number of threads.
class Samples {
public:
    void add(double value);
    double percentile(int percent) const;
    double largest() const { return percentile(100); }
    size_t size() const;

private:
    mutable std::mutex turn;
    std::vector<double> values;
};

// How long the connections lasted until they were dropped, at the median and how many; or that none was.
QString lifetimeAtMedian(const Samples& lifetimes);

void printRow(const QString& what, const QString& figures, const QString& goal, bool isMet);

} // namespace vellinor::trial
