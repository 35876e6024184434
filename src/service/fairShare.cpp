#include "service/fairShare.h"

#include <algorithm>

namespace vellinor {

bool FairShare::take(const std::string& address, Clock::time_point now)
{
    const std::scoped_lock lock(turn);
    if (now - lastForgotten > std::chrono::seconds(1))
        forgetTheFull(now);
    Part& part = parts.try_emplace(address, Part{.left = inHand, .at = now}).first->second;
    refill(part, now);
    if (part.left < 1)
        return false;
    part.left -= 1;
    return true;
}

void FairShare::refill(Part& part, Clock::time_point now) const
{
    const double seconds = std::chrono::duration<double>(now - part.at).count();
    part.left = std::min(inHand, part.left + seconds * perSecond / static_cast<double>(parts.size()));
    part.at = now;
}

// An address whose part has filled again draws no more than a new one, and no longer counts among those
// that share the rate.
void FairShare::forgetTheFull(Clock::time_point now)
{
    lastForgotten = now;
    for (auto part = parts.begin(); part != parts.end();) {
        refill(part->second, now);
        part = part->second.left >= inHand ? parts.erase(part) : std::next(part);
    }
}

} // namespace vellinor
