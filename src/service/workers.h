// A few threads for the work that waits for the disk or takes long, so that no connection waits for it.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vellinor {

class Workers {
public:
    // No more than mostWaiting jobs wait for a thread.
    Workers(int count, size_t mostWaiting);

    // Runs the job on one of the threads, in turn with the others given before it; once it is taken, and
    // before it can start, calls whenTaken. False, and the job dropped, when too many wait already.
    bool post(std::function<void()> job, const std::function<void()>& whenTaken);

private:
    void work(const std::stop_token& stop);

    size_t mostWaiting;
    std::mutex turn;
    std::condition_variable_any arrival;
    std::deque<std::function<void()>> jobs;
    std::vector<std::jthread> threads; // last, so that they end before the queue goes
};

} // namespace vellinor
