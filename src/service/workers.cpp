/*
 * Hands posted jobs to a fixed set of threads through one queue per line, with a list of the lines
 * that have jobs; one mutex guards it all. A thread takes the first line's oldest job and runs it
 * with the lock released, so posting goes on meanwhile.
 */
#include "service/workers.h"

namespace vellinor {

Workers::Workers(int count, size_t mostWaiting, size_t mostWaitingInLine)
    : mostWaiting(mostWaiting), mostWaitingInLine(mostWaitingInLine)
{
    for (int thread = 0; thread < count; ++thread)
        threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

bool Workers::post(std::function<void()> job, const std::function<void()>& whenTaken, const std::string& line)
{
    {
        const std::scoped_lock lock(turn);
        auto& jobs = lines[line];
        if (waiting >= mostWaiting || jobs.size() >= mostWaitingInLine) {
            // The lookup above has made an entry for a new line; it goes again, so that the map
            // holds only lines with jobs.
            if (jobs.empty())
                lines.erase(line);
            return false;
        }
        // Runs under the lock, so it must not call post, which would lock the same mutex again.
        whenTaken();
        if (jobs.empty())
            turns.push_back(line);
        jobs.push_back(std::move(job));
        ++waiting;
    }
    arrival.notify_one();
    return true;
}

void Workers::work(const std::stop_token& stop)
{
    std::unique_lock lock(turn);
    // After a stop request this still gives true while jobs wait, so the queue is emptied before
    // the threads end.
    while (arrival.wait(lock, stop, [this] { return waiting > 0; })) {
        const std::function<void()> job = next();
        lock.unlock();
        job();
        lock.lock();
    }
}

// Needs the lock and at least one waiting job. With jobs 1 and 2 in line a and 3 in line b, the
// order is 1, 3, 2.
std::function<void()> Workers::next()
{
    const std::string line = std::move(turns.front());
    turns.pop_front();
    auto found = lines.find(line);
    std::function<void()> job = std::move(found->second.front());
    found->second.pop_front();
    if (found->second.empty())
        lines.erase(found);
    else
        turns.push_back(line);
    --waiting;
    return job;
}

} // namespace vellinor
