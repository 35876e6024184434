/*
 * Keeps a count of stored bytes for each address and weighs it, with the free space of the disk,
 * against the limits. A question through allows charges nothing; spend books the bytes once they
 * are stored, so a failed store costs the address none. Both hold the mutex and go through
 * spentBy, which needs it held.
 */
#include "service/storeBudget.h"

#include <algorithm>
#include <sys/statvfs.h>

namespace vellinor {
namespace {

constexpr std::chrono::hours budgetPeriod(1);
constexpr size_t mostAddressesKept = 100'000;

} // namespace

StoreBudget::StoreBudget(std::string directory, StoreLimits limits)
    : directory(std::move(directory)), limits(limits)
{}

bool StoreBudget::allows(const std::string& address, std::uint64_t size, Clock::time_point now)
{
    const std::scoped_lock lock(turn);
    const std::uint64_t spent = spentBy(address, now);
    if (spent + size > limits.perHour)
        return false;
    // The disk is asked only past the little sum. With 32 MiB as little, an address at 30 MiB may
    // add 2 MiB even from the reserve.
    return spent + size <= limits.little || !isInReserve(size);
}

void StoreBudget::spend(const std::string& address, std::uint64_t size, Clock::time_point now)
{
    const std::scoped_lock lock(turn);
    // Called for its effect alone: an hour that has passed is reset before the bytes are added.
    spentBy(address, now);
    spentByAddress[address].bytes += size;
}

// Starts the address's hour anew once it has passed. The oldest are forgotten when too many are kept.
std::uint64_t StoreBudget::spentBy(const std::string& address, Clock::time_point now)
{
    if (spentByAddress.size() > mostAddressesKept)
        std::erase_if(spentByAddress,
                      [&](const auto& entry) { return now - entry.second.since > budgetPeriod; });
    Spent& spent = spentByAddress.try_emplace(address, Spent{.since = now, .bytes = 0}).first->second;
    if (now - spent.since > budgetPeriod)
        spent = {.since = now, .bytes = 0};
    return spent.bytes;
}

// When the disk cannot be read, as much as a full one.
bool StoreBudget::isInReserve(std::uint64_t size) const
{
    struct statvfs disk {};
    if (statvfs(directory.c_str(), &disk) != 0)
        return true;
    const std::uint64_t free = std::uint64_t{disk.f_bavail} * disk.f_frsize;
    // With a limit of 1 GiB, a disk of 5 GiB keeps only 512 MiB.
    const std::uint64_t reserve = std::min(limits.reserve, std::uint64_t{disk.f_blocks} * disk.f_frsize / 10);
    return free < reserve + size;
}

} // namespace vellinor
