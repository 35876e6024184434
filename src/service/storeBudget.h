// What one address may store in an hour, and the free space that is kept for those who store little, so
// that a few who fill the disk shut out no honest upload or backup.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace vellinor {

struct StoreLimits {
    std::uint64_t perHour; // of one address
    std::uint64_t little;  // stored in an hour, within which an address may use the reserve
    std::uint64_t reserve; // of free space on the disk, at most; a tenth of a smaller disk
};

class StoreBudget {
public:
    using Clock = std::chrono::steady_clock;

    StoreBudget(std::string directory, StoreLimits limits);

    // Whether the address may store so much more now.
    bool allows(const std::string& address, std::uint64_t size, Clock::time_point now = Clock::now());
    void spend(const std::string& address, std::uint64_t size, Clock::time_point now = Clock::now());

private:
    struct Spent {
        Clock::time_point since;
        std::uint64_t bytes;
    };

    std::uint64_t spentBy(const std::string& address, Clock::time_point now);
    bool isInReserve(std::uint64_t size) const;

    std::string directory;
    StoreLimits limits;
    std::mutex turn;
    std::map<std::string, Spent> spentByAddress;
};

} // namespace vellinor
