// The share codes that the service hands out. They are put on record a few ahead of time, so that handing
// one out never waits behind the writes of uploads.
#pragma once

#include "service/database.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace vellinor {

class ShareCodes {
public:
    explicit ShareCodes(Database& database);

    // Eight random digits that no one holds. Throws std::runtime_error when none can be put on record.
    std::string next();

    // Codes that were handed out a day ago or more and under which no bank lies may be drawn again.
    void reclaimUnused();

private:
    std::string claimed();
    std::vector<std::string> claimedAtOnce();
    void noteWhenGiven();
    void stockUp(const std::stop_token& stop);
    bool putOneAside(std::unique_lock<std::mutex>& lock);
    bool isLow() const;

    Database& database;
    std::mutex turn;
    std::condition_variable_any wanted;
    std::deque<std::string> stock;
    bool isWanted = false; // Nothing is written before the first code is asked for, as on a full disk.
    std::once_flag isNotingWhenGiven;
    std::jthread stocker; // last, so that it ends first
};

} // namespace vellinor
