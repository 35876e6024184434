#include "service/workers.h"

namespace vellinor {

Workers::Workers(int count, size_t mostWaiting) : mostWaiting(mostWaiting)
{
    for (int thread = 0; thread < count; ++thread)
        threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

bool Workers::post(std::function<void()> job, const std::function<void()>& whenTaken)
{
    {
        const std::scoped_lock lock(turn);
        if (jobs.size() >= mostWaiting)
            return false;
        whenTaken();
        jobs.push_back(std::move(job));
    }
    arrival.notify_one();
    return true;
}

void Workers::work(const std::stop_token& stop)
{
    std::unique_lock lock(turn);
    while (arrival.wait(lock, stop, [this] { return !jobs.empty(); })) {
        const std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace vellinor
