// A few threads for the work that waits for the disk or takes long, so that no connection waits for it.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vellinor {

class Workers {
public:
    // No more than mostWaiting jobs wait for a thread, and no more than mostWaitingInLine in one line.
    Workers(int count, size_t mostWaiting, size_t mostWaitingInLine = SIZE_MAX);

    // Runs the job on one of the threads. Each line is served in its turn, one job at a time, and the jobs
    // of a line in the order given. Once it is taken, and before it can start, calls whenTaken. False, and
    // the job dropped, when too many wait already.
    bool post(std::function<void()> job, const std::function<void()>& whenTaken,
              const std::string& line = {});

private:
    void work(const std::stop_token& stop);
    std::function<void()> next();

    size_t mostWaiting;
    size_t mostWaitingInLine;
    size_t waiting = 0;
    std::mutex turn;
    std::condition_variable_any arrival;
    std::map<std::string, std::deque<std::function<void()>>> lines;
    std::deque<std::string> turns;     // the lines that have jobs, each once, the next to be served first
    std::vector<std::jthread> threads; // last, so that they end before the queue goes
};

} // namespace vellinor
