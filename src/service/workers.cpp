#include "service/workers.h"

namespace vellinor {

Workers::Workers(int count)
{
    for (int thread = 0; thread < count; ++thread)
        threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void Workers::post(std::function<void()> job)
{
    {
        const std::scoped_lock lock(turn);
        jobs.push_back(std::move(job));
    }
    arrival.notify_one();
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
