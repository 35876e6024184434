#include "service/doorkeeper.h"

#include "service/clientAddress.h"

#include <fcntl.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vellinor {
namespace {

constexpr int sendBuffer = 128 * 1024;

} // namespace

Visit::Visit(int socket, std::string address, bool isCrowded, const RequestDeadline& deadline)
    : socket(socket), from(std::move(address)), crowded(isCrowded), limits(deadline)
{
    setDeadline(Clock::now() + limits.forHeaders);
}

Visit::~Visit()
{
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
    setDeadline(Clock::time_point::max());
}

void Visit::replyQueued(size_t size)
{
    const auto allowance = std::chrono::milliseconds(size * 1000 / limits.leastBodyBytesPerSecond);
    setDeadline(Clock::now() + limits.forHeaders + allowance);
}

bool Visit::isGone() const
{
    pollfd watch{.fd = socket, .events = POLLRDHUP};
    return poll(&watch, 1, 0) > 0 && (watch.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

bool Visit::dropIfLate(Clock::time_point now)
{
    if (isDropped || now.time_since_epoch().count() <= deadline)
        return false;
    shutdown(socket, SHUT_RDWR);
    isDropped = true;
    return isReceivingBody;
}

Doorkeeper::Doorkeeper(RequestDeadline deadline, AddressLimits perAddress,
                       std::optional<std::string> trustedProxy)
    : deadline(deadline), perAddress(perAddress), trustedProxy(std::move(trustedProxy))
{}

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
    const std::scoped_lock lock(turn);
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
    delete visit;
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
        if (visit->dropIfLate(now))
            slowSenders.insert(visit->address());
    }
    return slowSenders;
}

} // namespace vellinor
