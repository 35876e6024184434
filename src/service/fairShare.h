// How often an address may be given something that all addresses draw from, such as share codes: the
// service's rate is split in equal parts among the addresses that draw at the time, each with a little in
// hand, so that one that floods takes no more than any other.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace vellinor {

class FairShare {
public:
    using Clock = std::chrono::steady_clock;

    FairShare(double perSecond, double inHand) : perSecond(perSecond), inHand(inHand) {}

    // Takes one for the address, if its part allows it.
    bool take(const std::string& address, Clock::time_point now = Clock::now());

private:
    struct Part {
        double left;
        Clock::time_point at;
    };

    void refill(Part& part, Clock::time_point now) const;
    void forgetTheFull(Clock::time_point now);

    double perSecond;
    double inHand;
    std::mutex turn;
    std::map<std::string, Part> parts; // of the addresses that drew of late, whose part is not full
    Clock::time_point lastForgotten;
};

} // namespace vellinor
