#include "service/doorkeeper.h"

#include "service/clientAddress.h"

#include <algorithm>
#include <cstddef>
#include <fcntl.h>
#include <linux/tcp.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace vellinor {
namespace {

constexpr int sendBuffer = 128 * 1024;

// All the bytes that the client has sent on the connection, as the system counts them; none when the
// socket cannot say.
std::uint64_t bytesReceivedOn(int socket)
{
    tcp_info info{};
    socklen_t size = sizeof info;
    const bool isKnown = getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 &&
                         size >= offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received;
    return isKnown ? info.tcpi_bytes_received : 0;
}

} // namespace

Visit::Visit(int socket, std::string address, bool isCrowded, const RequestDeadline& deadline)
    : socket(socket), from(std::move(address)), crowded(isCrowded), limits(deadline)
{
    setDeadline(Clock::now() + limits.forHeaders);
}

Visit::~Visit()
{
    if (socket >= 0)
        close(socket);
}

void Visit::headersArrived()
{
    isReceivingBody = true;
    startWindow();
}

// A body must come at the least rate in every window, not on the whole: a burst at its start buys no
// time for a trickle after it.
void Visit::bodyArrived(size_t count)
{
    windowBytes += count;
    if (windowBytes >= limits.leastBodyBytesPerSecond * static_cast<size_t>(limits.bodyWindow.count()))
        startWindow();
}

void Visit::fileArrived()
{
    startWindow();
}

void Visit::startWindow()
{
    windowBytes = 0;
    setDeadline(Clock::now() + limits.bodyWindow);
}

void Visit::requestArrived()
{
    isReceivingBody = false;
    isAnswered = true;
    setDeadline(Clock::time_point::max());
}

void Visit::replyQueued(size_t size)
{
    isAnswered = true;
    const auto allowance = std::chrono::milliseconds(size * 1000 / limits.leastBodyBytesPerSecond);
    setDeadline(Clock::now() + limits.forHeaders + allowance);
}

bool Visit::isGone() const
{
    pollfd watch{.fd = socket, .events = POLLRDHUP};
    return poll(&watch, 1, 0) > 0 && (watch.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

void Visit::drop()
{
    shutdown(socket, SHUT_RDWR);
    isDropped = true;
}

Doorkeeper::Doorkeeper(RequestDeadline deadline, AddressLimits perAddress,
                       std::optional<std::string> trustedProxy)
    : deadline(deadline), perAddress(perAddress), trustedProxy(std::move(trustedProxy))
{}

void Doorkeeper::holdAtMost(size_t connections)
{
    const std::scoped_lock lock(turn);
    slots = connections;
}

// The library counts connections by whole addresses, and an IPv6 client often has a /64 of them.
Visit* Doorkeeper::admit(MHD_Connection* connection)
{
    const int socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
    Visit* visit =
        admit(socket, MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr);
    if (!visit)
        shutdown(socket, SHUT_RDWR);
    return visit;
}

// A connection counts against one client at most, and only once the client is known: one of the trusted
// proxy counts against no one until its headers have named its client, as the proxy's own address may be
// that of a client too.
Visit* Doorkeeper::admit(int socket, const sockaddr* peer)
{
    std::string address = clientKeyOf(peer);
    const bool isFromProxy = trustedProxy && wholeAddressOf(peer) == *trustedProxy;
    std::unique_lock lock(turn);
    int* count = isFromProxy ? nullptr : &countByAddress[address];
    const bool hasRoom = !count || *count < perAddress.held;
    const int copy = hasRoom ? fcntl(socket, F_DUPFD_CLOEXEC, 0) : -1;
    if (copy < 0) {
        if (count && *count == 0)
            countByAddress.erase(address);
        return nullptr;
    }
    // A client that reads slowly, or never, holds no more of a reply in the system than this.
    setsockopt(copy, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
    const bool isCrowded = count && ++*count > perAddress.served;
    Visit* visit = *visits.insert(new Visit(copy, std::move(address), isCrowded, deadline)).first;
    visit->fromProxy = isFromProxy;
    visit->isCounted = !isFromProxy;
    visit->isAwaitingItsClient = isFromProxy;
    visit->order = ++admitted;
    if (isShortOfRoom()) {
        try {
            makeRoom(lock, *visit);
        } catch (const std::bad_alloc&) {
            // Room is made at a later admission.
        }
    }
    return visit;
}

void Doorkeeper::forward(Visit& visit, std::string client)
{
    const std::scoped_lock lock(turn);
    visit.from = std::move(client);
    if (!visit.isAwaitingItsClient)
        return;
    visit.isAwaitingItsClient = false;
    visit.isCounted = true;
    visit.crowded = ++countByAddress[visit.from] > perAddress.served;
}

void Doorkeeper::dismiss(Visit& visit)
{
    const std::scoped_lock lock(turn);
    uncount(visit);
}

void Doorkeeper::release(Visit* visit)
{
    const std::scoped_lock lock(turn);
    uncount(*visit);
    visits.erase(visit);
    if (visit->isDropped)
        --dropped;
    if (!isScanning) {
        delete visit;
        return;
    }
    // The server counts its slot free and takes another connection for it, which needs the file now.
    close(std::exchange(visit->socket, -1));
    releasedInScan.push_back(visit);
}

void Doorkeeper::uncount(Visit& visit)
{
    if (visit.isCounted && --countByAddress[visit.address()] == 0)
        countByAddress.erase(visit.address());
    visit.isCounted = false;
}

std::set<std::string> Doorkeeper::dropLate()
{
    const auto now = Visit::Clock::now();
    std::set<std::string> slowSenders;
    const std::scoped_lock lock(turn);
    for (Visit* visit : visits) {
        if (visit->isDropped || !visit->isLate(now))
            continue;
        if (visit->isReceivingBody)
            slowSenders.insert(visit->address());
        drop(*visit);
    }
    return slowSenders;
}

// At least an eighth of the slots stay free, so that a new client always finds one: once the connections
// held pass seven eighths of the slots, the least active are dropped until three quarters are held. A scan
// weighs them all, so the next waits for as many admissions as the eighth between the two marks, and its
// cost is shared among them even when it could not drop enough.
bool Doorkeeper::isShortOfRoom() const
{
    return !isScanning && held() > highMark() && admitted - admittedAtLastScan >= highMark() - lowMark();
}

// A flood that holds slots cheaply sends nothing, or a byte now and then, while an honest client sends its
// request at once; so those that have sent least go first, and of those that sent as much, the oldest.
// Only connections still waiting for their request are weighed: one whose request has come has sent all it
// had to, is most often an honest client's, and would lose the work under way for it; its reply's deadline
// bounds how long it stays. The newcomer is never dropped, nor those admitted during the scan. The sockets
// are read without the lock, so that the serving threads admit and release connections meanwhile. Those
// released are deleted after it, so that none is mistaken for a visit that takes its place in memory; a
// socket read after it was closed may be another's, which weighs only a visit that is gone.
void Doorkeeper::makeRoom(std::unique_lock<std::mutex>& lock, const Visit& newcomer)
{
    struct Candidate {
        Visit* visit;
        int socket;
        std::uint64_t order;
        std::uint64_t bytes = 0;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(visits.size());
    for (Visit* visit : visits) {
        if (visit != &newcomer && !visit->isDropped && !visit->isAnswered)
            candidates.push_back({.visit = visit, .socket = visit->socket, .order = visit->order});
    }
    const size_t excess = std::min(held() - lowMark(), candidates.size());
    isScanning = true;
    admittedAtLastScan = admitted;
    lock.unlock();

    for (Candidate& candidate : candidates)
        candidate.bytes = bytesReceivedOn(candidate.socket);
    const auto leastActive = candidates.begin() + static_cast<std::ptrdiff_t>(excess);
    std::ranges::nth_element(candidates, leastActive, std::less{}, [](const Candidate& candidate) {
        return std::pair(candidate.bytes, candidate.order);
    });

    lock.lock();
    for (auto candidate = candidates.begin(); candidate != leastActive; ++candidate) {
        Visit& visit = *candidate->visit;
        if (visits.contains(&visit) && !visit.isDropped && !visit.isAnswered)
            drop(visit);
    }
    isScanning = false;
    for (Visit* visit : releasedInScan)
        delete visit;
    releasedInScan.clear();
}

void Doorkeeper::drop(Visit& visit)
{
    visit.drop();
    ++dropped;
}

} // namespace vellinor
