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
    explicit Workers(int count);

    // Runs the job on one of the threads, in turn with the others given before it.
    void post(std::function<void()> job);

private:
    void work(const std::stop_token& stop);

    std::mutex turn;
    std::condition_variable_any arrival;
    std::deque<std::function<void()>> jobs;
    std::vector<std::jthread> threads; // last, so that they end before the queue goes
};

} // namespace vellinor
