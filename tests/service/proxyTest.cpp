#include "serviceTest.h"

#include <chrono>

namespace vellinor {
namespace {

// A service behind a proxy at the test's own address, or behind one elsewhere, beside 80 uploads from the
// client 10.0.0.1 whose bodies have not begun: that client holds all the 64 connections it is served at
// once. A few more than 64, as a request that comes while their headers are read may take a place first.
struct ProxyTest : ServiceTest {
    explicit ProxyTest(const char* proxy = "127.0.0.1") : ServiceTest({}, {"--trusted-proxy", proxy})
    {
        for (int count = 0; count < 80; ++count) {
            holders.push_back(connectAndSend("POST " + bankUploadPath +
                                             " HTTP/1.1\r\nHost: quiz\r\nCustomer-Header: Vellinor\r\n"
                                             "Content-Type: " +
                                             formType +
                                             "\r\nContent-Length: 1000\r\nX-Real-IP: 10.0.0.1\r\n\r\n"));
        }
    }

    ~ProxyTest() override
    {
        for (const int connection : holders)
            close(connection);
    }

    // The status of the feed asked for with these headers.
    int statusWith(const std::string& headers) const
    {
        const std::string reply =
            readToEnd(connectAndSend("GET " + feedPath + " HTTP/1.1\r\nHost: quiz\r\n" + headers + "\r\n"));
        return reply.size() > 12 ? std::stoi(reply.substr(9, 3)) : 0;
    }

    // The holders' headers are read on threads of their own, so requests may come before them, the more
    // so on a busy machine: the service has until a generous deadline to read them.
    bool isCrowded(const std::string& headers) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            if (statusWith(headers) == 503)
                return true;
        }
        return false;
    }

    std::vector<int> holders;
};

TEST_F(ProxyTest, TheProxyNamesItsClients)
{
    ASSERT_TRUE(isCrowded("X-Real-IP: 10.0.0.1\r\n"));
    const std::pair<std::string, int> cases[] = {
        {"X-Real-IP: 10.0.0.2\r\n", 200},
        {"X-Real-IP:  ::ffff:10.0.0.1 \r\n", 503},
        {"X-Real-IP: 2001:db8::1\r\n", 200},
        {"X-Real-IP: 10.0.0.2\r\nX-Forwarded-For: 10.0.0.1\r\n", 200},
        {"X-Forwarded-For: 10.0.0.1, 10.0.0.2\r\n", 200},
        {"X-Forwarded-For: 10.0.0.2,10.0.0.1\r\n", 503},
        {"X-Forwarded-For: forged by the client, 10.0.0.2\r\n", 200},
        {"", 200}, // the proxy itself
        {"X-Real-IP: somewhere\r\n", 400},
        {"X-Real-IP: 10.0.0.2:80\r\n", 400},
        {"X-Real-IP:\r\n", 400},
        {"X-Real-IP: 10.0.0.2\r\nX-Real-IP: 10.0.0.3\r\n", 400},
        {"X-Forwarded-For: 10.0.0.2, \r\n", 400},
        {"X-Forwarded-For: 10.0.0.2\r\nX-Forwarded-For: 10.0.0.3\r\n", 400},
        {"X-Real-IP: " + std::string(5000, '1') + "\r\n", 400},
    };
    for (const auto& [headers, status] : cases)
        EXPECT_EQ(statusWith(headers), status) << headers;
}

// The proxy's own address may be a client's too: the proxy's connections whose headers have not come yet
// count against no one.
TEST_F(ProxyTest, TheProxysWaitingConnectionsCountAgainstNoClient)
{
    for (int count = 0; count < 80; ++count)
        holders.push_back(connectAndSend(""));
    EXPECT_EQ(statusWith("X-Real-IP: 127.0.0.1\r\n"), 200);
}

struct UntrustedProxyTest : ProxyTest {
    UntrustedProxyTest() : ProxyTest("127.0.0.2") {}
};

TEST_F(UntrustedProxyTest, AnotherPeerNamesNoClient)
{
    EXPECT_TRUE(isCrowded("X-Real-IP: 10.0.0.2\r\n"));
    EXPECT_TRUE(isCrowded("X-Forwarded-For: 10.0.0.3\r\n"));
}

} // namespace
} // namespace vellinor
