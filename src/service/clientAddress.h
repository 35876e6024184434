// Who a client is: the address that its connection comes from, or, behind a trusted proxy, the one that
// the proxy names for it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct sockaddr;

namespace vellinor {

// The bytes of the address, without its port, by which its client is counted: of an IPv6 address only
// its /64 network, which one client often has whole. An IPv4 address that comes mapped into IPv6 counts
// whole.
std::string clientKeyOf(const sockaddr* peer);
// The same of an address as text, such as 192.0.2.7 or 2001:db8::7; nothing when it is no address.
std::optional<std::string> clientKeyOf(std::string_view text);

// All the bytes of the address, by which the proxy is known; nothing when it is no address.
std::string wholeAddressOf(const sockaddr* peer);
std::optional<std::string> wholeAddressOf(std::string_view text);

// The client that a trusted proxy names: the address in X-Real-IP, else the last hop of X-Forwarded-For,
// each given once at most. Empty when it names none, so that the proxy asks for itself; nothing when what
// it says is no address.
struct ForwardingHeaders {
    std::string_view realIp;
    int realIpCount = 0;
    std::string_view forwardedFor;
    int forwardedForCount = 0;
};
std::optional<std::string> forwardedClientKey(const ForwardingHeaders& headers);

} // namespace vellinor
