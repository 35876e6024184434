/*
 * Turns a socket address or its text into raw bytes that can be compared or used as a map key. The
 * public functions rely on the bytesOf overloads: keys take 8 bytes of an IPv6 address and whole
 * addresses 16, while IPv4 gives 4 either way. forwardedClientKey picks one address out of the
 * proxy's headers and sends it the same way, so a client has the same key whether a socket or a
 * header names it.
 */
#include "service/clientAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>

namespace vellinor {
namespace {

constexpr size_t ipv6NetworkBytes = 8;
constexpr size_t ipv4Bytes = 4;
constexpr size_t longestAddressText = INET6_ADDRSTRLEN;

std::string bytesOf(const in6_addr& address, size_t count)
{
    const auto* bytes = reinterpret_cast<const char*>(&address);
    if (IN6_IS_ADDR_V4MAPPED(&address))
        return {bytes + sizeof address - ipv4Bytes, ipv4Bytes};
    return {bytes, count};
}

std::string bytesOf(const in_addr& address)
{
    return {reinterpret_cast<const char*>(&address), sizeof address};
}

// The address as text, with no port, brackets or spaces; nothing when it is none. The bytes are given
// whole, or of IPv6 only so many.
std::optional<std::string> bytesOf(std::string_view text, size_t ipv6Count)
{
    // INET6_ADDRSTRLEN counts the closing null, so a text that long cannot be an address.
    if (text.empty() || text.size() >= longestAddressText)
        return std::nullopt;
    const std::string terminated(text);
    in_addr ipv4{};
    if (inet_pton(AF_INET, terminated.c_str(), &ipv4) == 1)
        return bytesOf(ipv4);
    in6_addr ipv6{};
    if (inet_pton(AF_INET6, terminated.c_str(), &ipv6) == 1)
        return bytesOf(ipv6, ipv6Count);
    return std::nullopt;
}

std::string bytesOf(const sockaddr* peer, size_t ipv6Count)
{
    if (peer->sa_family == AF_INET6)
        return bytesOf(reinterpret_cast<const sockaddr_in6*>(peer)->sin6_addr, ipv6Count);
    // Anything but AF_INET6 is read as IPv4, so callers must pass only these two families.
    return bytesOf(reinterpret_cast<const sockaddr_in*>(peer)->sin_addr);
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

std::string clientKeyOf(const sockaddr* peer)
{
    return bytesOf(peer, ipv6NetworkBytes);
}

std::optional<std::string> clientKeyOf(std::string_view text)
{
    return bytesOf(text, ipv6NetworkBytes);
}

std::string wholeAddressOf(const sockaddr* peer)
{
    return bytesOf(peer, sizeof(in6_addr));
}

std::optional<std::string> wholeAddressOf(std::string_view text)
{
    return bytesOf(text, sizeof(in6_addr));
}

// A header given twice cannot be told from one that a client forged beside the proxy's.
std::optional<std::string> forwardedClientKey(const ForwardingHeaders& headers)
{
    if (headers.realIpCount > 1 || headers.forwardedForCount > 1)
        return std::nullopt;
    if (headers.realIpCount == 1)
        return clientKeyOf(trimmed(headers.realIp));
    if (headers.forwardedForCount == 1) {
        const size_t lastComma = headers.forwardedFor.rfind(',');
        const std::string_view lastHop = lastComma == std::string_view::npos
                                             ? headers.forwardedFor
                                             : headers.forwardedFor.substr(lastComma + 1);
        return clientKeyOf(trimmed(lastHop));
    }
    return std::string();
}

} // namespace vellinor
