// Who is connected, from where, and by when each connection must have sent its request.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct MHD_Connection;
struct sockaddr;

namespace vellinor {

struct RequestDeadline {
    std::chrono::seconds forHeaders;
    std::chrono::seconds bodyWindow; // in each of which the body must come at the least rate
    size_t leastBodyBytesPerSecond;
};

// One connection. Only the thread that serves it calls its functions; the doorkeeper reads its deadline,
// and whether its request has come.
class Visit {
public:
    using Clock = std::chrono::steady_clock;

    Visit(int socket, std::string address, bool isCrowded, const RequestDeadline& deadline);
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;
    ~Visit();

    // Whether its address had more connections than are served at once when it came.
    bool isCrowded() const { return crowded; }

    void headersArrived();
    void bodyArrived(size_t count);
    // The rest of the body, after the file of an upload, is held to the deadline in a window of its own.
    void fileArrived();
    void requestArrived(); // What follows is the service's to do, so no deadline holds any more.
    // Its reply must be taken within the deadline for headers and the least rate of bodies.
    void replyQueued(size_t size);

    // Whether the client has closed the connection or broken it; it then never sees a reply.
    bool isGone() const;

    // Whether its deadline has passed.
    bool isLate(Clock::time_point now) const { return now.time_since_epoch().count() > deadline; }

    // Its client's address, or the /64 network of an IPv6 address, which one client often has whole.
    // Behind the trusted proxy, that of the proxy until the headers have named the client.
    const std::string& address() const { return from; }
    // Whether it comes from the trusted proxy, which counts against no address of its own.
    bool isFromProxy() const { return fromProxy; }
    // The library ends the target with a NUL where the space before the version was, so the version
    // follows the target's first NUL unless the target itself holds one.
    void noteVersion(const char* target, const char* version)
    {
        hasNulInTarget = hasNulInTarget || version != target + targetLength + 1;
    }

    bool isCounted = true;
    size_t targetLength = 0;     // up to its first NUL, before it was unescaped
    bool hasNulInTarget = false; // raw or encoded, in the path or the query

private:
    friend class Doorkeeper;

    void setDeadline(Clock::time_point time) { deadline = time.time_since_epoch().count(); }
    void startWindow();
    // Ends the connection; the thread that serves it then sees it closed.
    void drop();

    int socket; // a copy of the connection's, so that it can never name another connection's
    std::string from;
    bool crowded;
    bool fromProxy = false;
    bool isAwaitingItsClient = false; // of the proxy, until its headers name the client
    const RequestDeadline& limits;
    size_t windowBytes = 0;
    std::atomic<Clock::rep> deadline;
    bool isDropped = false;
    std::atomic<bool> isReceivingBody = false;
    std::atomic<bool> isAnswered = false; // once its request has come, or a reply that refuses it
    std::uint64_t order = 0;              // of admission
};

// How many connections of one address are served at once, and how many are held before more are closed.
struct AddressLimits {
    int served;
    int held;
};

class Doorkeeper {
public:
    // From the trusted proxy, given as all the bytes of its address, connections are taken without
    // count until their headers name the client that they count against.
    Doorkeeper(RequestDeadline deadline, AddressLimits perAddress,
               std::optional<std::string> trustedProxy = std::nullopt);

    // How many connections the server holds at once; without it, the doorkeeper never makes room.
    void holdAtMost(size_t connections);

    // Nothing, and the connection closed at once, when its address holds too many or no file is left.
    // When few of the slots are left, others are dropped to make room.
    Visit* admit(MHD_Connection* connection);
    Visit* admit(int socket, const sockaddr* peer);

    // Counts the connection of the trusted proxy against the client that it names from now on, and
    // marks it crowded when that client has more connections than are served at once.
    void forward(Visit& visit, std::string client);

    // Once it has its reply, a connection no longer counts against its address, though it may linger.
    void dismiss(Visit& visit);
    void release(Visit* visit);

    // Drops the connections whose request is late, and gives the addresses of those that were sending a
    // body, each once.
    std::set<std::string> dropLate();

private:
    void uncount(Visit& visit);
    size_t held() const { return visits.size() - dropped; }
    size_t highMark() const { return slots - slots / 8; }
    size_t lowMark() const { return slots - slots / 4; }
    bool isShortOfRoom() const;
    void makeRoom(std::unique_lock<std::mutex>& lock, const Visit& newcomer);
    void drop(Visit& visit);

    RequestDeadline deadline;
    AddressLimits perAddress;
    std::optional<std::string> trustedProxy;
    std::mutex turn;
    std::map<std::string, int> countByAddress;
    std::set<Visit*> visits;
    size_t dropped = 0; // of the visits, those dropped and not yet released
    size_t slots = SIZE_MAX;
    std::uint64_t admitted = 0;
    std::uint64_t admittedAtLastScan = 0;
    bool isScanning = false;
    std::vector<Visit*> releasedInScan; // kept, their sockets closed, until the scan ends
};

} // namespace vellinor
