/*
 * Opens the service's listening TCP socket, tells its port and raises the process's limit of open
 * files. listenOn resolves the host and tries its addresses in turn until one can be bound and
 * listened on. The caller then owns the socket, and portOf finds the port that the system chose
 * when 0 was asked for.
 */
#include "service/listening.h"

#include <algorithm>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vellinor {
namespace {

// Makes ::1 of [::1], as getaddrinfo takes no brackets. A host that begins with a bracket must
// also end with one.
std::string withoutBrackets(const std::string& host)
{
    return host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
}

// SO_REUSEADDR only, as SO_REUSEPORT would let a second service share a port that is taken.
int listeningSocket(const addrinfo& address)
{
    const int yes = 1;
    const int socket = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket >= 0 && setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
        bind(socket, address.ai_addr, address.ai_addrlen) == 0 && listen(socket, SOMAXCONN) == 0)
        return socket;
    // A socket that could not be bound must not stay open while the next address is tried.
    if (socket >= 0)
        close(socket);
    return -1;
}

} // namespace

int listenOn(const std::string& host, int port)
{
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* addresses = nullptr;
    if (getaddrinfo(withoutBrackets(host).c_str(), std::to_string(port).c_str(), &hints, &addresses) != 0)
        return -1;
    int socket = -1;
    // The first address that works ends the search, so a name with several addresses is served on
    // one of them.
    for (const addrinfo* address = addresses; address && socket < 0; address = address->ai_next)
        socket = listeningSocket(*address);
    freeaddrinfo(addresses);
    return socket;
}

int portOf(int socket)
{
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(address).sin6_port
                                               : reinterpret_cast<sockaddr_in&>(address).sin_port);
}

rlim_t allowEnoughFiles(rlim_t descriptors)
{
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0)
        return 0;
    const rlim_t current = files.rlim_cur;
    // Never lowers the limit: with 1024 in effect, a hard limit of 4096 and 10000 wanted, it
    // becomes 4096; with 8192 in effect and 2000 wanted, it stays.
    files.rlim_cur = std::max(files.rlim_cur, std::min(files.rlim_max, descriptors));
    return setrlimit(RLIMIT_NOFILE, &files) == 0 ? files.rlim_cur : current;
}

} // namespace vellinor
