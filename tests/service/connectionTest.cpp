/*
 * Tests how the service shares its connections, upload room, rate and disk among clients. The
 * tests of single classes hold them in the test's own process, and hand them times to reckon with
 * rather than sleep. Those built on ServiceTest talk to a running service instead and judge it
 * from outside, by which connections it closes and how soon.
 */
#include "service/doorkeeper.h"
#include "service/fairShare.h"
#include "service/storeBudget.h"
#include "service/upload.h"
#include "serviceTest.h"

#include <arpa/inet.h>
#include <filesystem>
#include <sys/resource.h>

namespace vellinor {
namespace {

sockaddr_in6 ipv6Peer(const char* address)
{
    sockaddr_in6 peer{.sin6_family = AF_INET6};
    inet_pton(AF_INET6, address, &peer.sin6_addr);
    return peer;
}

// Admits a connection from the peer on a socket of its own, and says how.
enum class Admission { served, crowded, refused };

struct DoorkeeperTest : Test {
    Admission admit(const sockaddr_in6& peer)
    {
        // The peer's address is handed over beside the socket, so an IPv4 socket connected to
        // nothing will do for an IPv6 client.
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        Visit* visit = doorkeeper.admit(socket, reinterpret_cast<const sockaddr*>(&peer));
        close(socket);
        if (visit)
            visits.push_back(visit);
        return !visit ? Admission::refused : visit->isCrowded() ? Admission::crowded : Admission::served;
    }

    ~DoorkeeperTest() override
    {
        for (Visit* visit : visits)
            doorkeeper.release(visit);
    }

    // One client has two connections served and four held, so its third and fourth are crowded and
    // its fifth is refused.
    Doorkeeper doorkeeper{{std::chrono::seconds(10), std::chrono::seconds(10), 8192},
                          {.served = 2, .held = 4}};
    std::vector<Visit*> visits;
};

TEST_F(DoorkeeperTest, AnIpv6ClientCountsByItsNetworkOf64)
{
    const Admission expected[] = {Admission::served, Admission::served, Admission::crowded,
                                  Admission::crowded, Admission::refused};
    // 2001:db8::1 to 2001:db8::5 have their first 64 bits in common and count as one client.
    for (int host = 0; host < 5; ++host)
        EXPECT_EQ(admit(ipv6Peer(("2001:db8::" + std::to_string(host + 1)).c_str())), expected[host]) << host;
    EXPECT_EQ(admit(ipv6Peer("2001:db8:0:1::1")), Admission::served);
    EXPECT_EQ(admit(ipv6Peer("::ffff:10.0.0.1")), Admission::served);

    // Three of the four stay held, so a newcomer fits again, but it is not among the two that are
    // served.
    doorkeeper.dismiss(*visits.front());
    EXPECT_EQ(admit(ipv6Peer("2001:db8::ffff")), Admission::crowded) << "one left its place to another";
}

// A doorkeeper of 16 slots, which makes room past 14 connections, down to 12, and the clients of the
// connections on loopback that it has admitted, in the order they came.
class ScarceSlots {
public:
    ScarceSlots()
    {
        // Port 0 lets the system choose a free one; getsockname then writes it into place, where
        // admit finds it to connect to.
        bind(listener, reinterpret_cast<const sockaddr*>(&place), sizeof place);
        listen(listener, 32);
        socklen_t size = sizeof place;
        getsockname(listener, reinterpret_cast<sockaddr*>(&place), &size);
        doorkeeper.holdAtMost(16);
    }

    ~ScarceSlots()
    {
        for (Visit* visit : visits) {
            if (visit)
                doorkeeper.release(visit);
        }
        for (const int client : clients)
            close(client);
        close(listener);
    }

    // Admits a connection once the bytes that its client sent have arrived.
    Visit& admit(const std::string& sent)
    {
        const int client = socket(AF_INET, SOCK_STREAM, 0);
        EXPECT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&place), sizeof place), 0);
        EXPECT_EQ(send(client, sent.data(), sent.size(), 0), std::ssize(sent));
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        const int served = accept(listener, reinterpret_cast<sockaddr*>(&peer), &size);
        pollfd arrival{.fd = served, .events = POLLIN};
        // An idle client has nothing to wait for. The bytes of the others must be there before the
        // doorkeeper weighs who sent least.
        EXPECT_TRUE(sent.empty() || poll(&arrival, 1, 5000) == 1);
        Visit* visit = doorkeeper.admit(served, reinterpret_cast<const sockaddr*>(&peer));
        // The doorkeeper keeps a copy of its own, so this does not end the connection. If it did,
        // every client would see its end and pass for dropped.
        close(served);
        EXPECT_NE(visit, nullptr);
        clients.push_back(client);
        visits.push_back(visit);
        return *visit;
    }

    // As the server does once it sees the connection closed.
    void release(size_t client) { doorkeeper.release(std::exchange(visits.at(client), nullptr)); }

    // The clients whose connections were dropped, which see them end. Those expected are waited for a
    // little, and the others then looked at without waiting: the doorkeeper drops them all at once.
    std::set<size_t> dropped(const std::set<size_t>& expected) const
    {
        std::set<size_t> ended;
        for (const bool isExpected : {true, false}) {
            for (size_t client = 0; client < clients.size(); ++client) {
                pollfd end{.fd = clients[client], .events = POLLIN};
                char byte = 0;
                // Only an orderly end, where recv gives 0, counts. It can be read repeatedly, so a
                // later call still finds the clients dropped earlier.
                if (expected.contains(client) == isExpected && poll(&end, 1, isExpected ? 5000 : 0) == 1 &&
                    recv(clients[client], &byte, 1, MSG_DONTWAIT) == 0)
                    ended.insert(client);
            }
        }
        return ended;
    }

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // All the clients share the loopback address, so these limits lie well above the connections a
    // test opens and play no part in it.
    Doorkeeper doorkeeper{{std::chrono::seconds(10), std::chrono::seconds(10), 8192},
                          {.served = 64, .held = 128}};
    std::vector<int> clients;
    std::vector<Visit*> visits;
};

TEST(ScarceSlotsTest, PastTheMarkThoseThatSentLeastAreDropped)
{
    struct Case {
        const char* what;
        std::vector<size_t> sent; // by each of 15 clients, the last the newcomer
        std::set<size_t> answered;
        std::set<size_t> dropped;
    };
    // Fifteen connections pass the mark of 14 and are brought down to 12, so each case drops
    // three. In the first, clients 1, 3, 4, 9 and 14 are idle, and the oldest three go. In the
    // second, the newcomer is spared though it sent nothing, and those with 1, 2 and 3 bytes go.
    // In the third, 0 and 2 are passed over, which leaves 1, 3 and 4 as the oldest.
    const Case cases[] = {
        {"the idle first, the oldest of them first",
         {5, 0, 1, 0, 0, 9, 9, 9, 9, 0, 9, 9, 9, 9, 0},
         {},
         {1, 3, 4}},
        {"then those that sent least, but never the newcomer",
         {3, 1, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 2, 0},
         {},
         {0, 1, 13}},
        {"of those whose request has come, none",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 2},
         {1, 3, 4}},
    };
    for (const Case& test : cases) {
        ScarceSlots slots;
        for (size_t client = 0; client < test.sent.size(); ++client) {
            // A request is marked as come before the fifteenth client is admitted, whose arrival
            // sets off the dropping.
            Visit& visit = slots.admit(std::string(test.sent[client], 'G'));
            if (test.answered.contains(client))
                visit.requestArrived();
        }
        EXPECT_EQ(slots.dropped(test.dropped), test.dropped) << test.what;
    }
}

// Those dropped count no more while the server has yet to release them.
TEST(ScarceSlotsTest, RoomIsMadeAgainOnceTheConnectionsPassTheMarkAgain)
{
    ScarceSlots slots;
    for (int client = 0; client < 15; ++client)
        slots.admit("");
    ASSERT_EQ(slots.dropped({0, 1, 2}), (std::set<size_t>{0, 1, 2}));
    // Twelve count after the first dropping, and releasing two of the dropped does not lower that.
    // Two more make 14, not yet past the mark; the next makes 15, and the oldest left, 3, 4 and 5,
    // go.
    slots.release(0);
    slots.release(1);
    slots.admit("");
    slots.admit("");
    EXPECT_EQ(slots.dropped({0, 1, 2}), (std::set<size_t>{0, 1, 2})) << "14 held";
    slots.admit("");
    EXPECT_EQ(slots.dropped({0, 1, 2, 3, 4, 5}), (std::set<size_t>{0, 1, 2, 3, 4, 5}));
}

TEST(UploadRoomTest, WhoHoldsMuchTakesLittleOfTheReserve)
{
    UploadRoom room(100, 50, {.size = 20, .perAddress = 5});
    ASSERT_TRUE(room.take(45, "a"));
    ASSERT_TRUE(room.take(35, "b"));
    // 45 and 35 leave 20 of the 100, just the reserve, from which an address that already holds
    // more than 5 gets nothing.
    EXPECT_FALSE(room.take(1, "b")) << "the reserve is left";
    EXPECT_TRUE(room.take(5, "c"));
    EXPECT_FALSE(room.take(1, "c"));
    EXPECT_TRUE(room.take(5, "d"));
    // Now 45, 5 and 5 are taken. Another 25 make 80 and leave the reserve whole; 6 for a new
    // address would come out of it and exceed its 5.
    room.give(35, "b");
    EXPECT_TRUE(room.take(25, "b")) << "what lies outside the reserve";
    EXPECT_FALSE(room.take(6, "e"));
}

TEST(FairShareTest, AddressesThatDrawAtOnceSplitTheRate)
{
    // Ten a second, with two in hand at the start. In 100 ms an address alone gains one take; when
    // two draw it gains half of one, so it needs 200 ms.
    FairShare share(10, 2);
    const auto start = FairShare::Clock::now();
    const auto at = [&](int milliseconds) { return start + std::chrono::milliseconds(milliseconds); };
    EXPECT_TRUE(share.take("a", at(0)));
    EXPECT_TRUE(share.take("a", at(0)));
    EXPECT_FALSE(share.take("a", at(0))) << "what it had in hand";
    EXPECT_TRUE(share.take("a", at(100))) << "alone, the whole rate";
    EXPECT_TRUE(share.take("b", at(100)));
    EXPECT_FALSE(share.take("a", at(200))) << "half the rate, now that two draw";
    EXPECT_TRUE(share.take("a", at(300)));
    EXPECT_TRUE(share.take("c", at(300))) << "a newcomer has its part in hand";
}

TEST(StoreBudgetTest, AnAddressStoresSoMuchInAnHourAndLittleFromTheReserve)
{
    constexpr std::uint64_t mostEver = std::uint64_t{1} << 62; // more than any disk has free
    StoreBudget budget(QDir::tempPath().toStdString(), {.perHour = 1000, .little = 100, .reserve = mostEver});
    const auto start = StoreBudget::Clock::now();
    EXPECT_TRUE(budget.allows("a", 1000, start));
    budget.spend("a", 600, start);
    // 600 and 401 make 1001, one more than the hour allows.
    EXPECT_FALSE(budget.allows("a", 401, start));
    EXPECT_TRUE(budget.allows("b", 100, start)) << "of the reserve, a little";
    EXPECT_TRUE(budget.allows("a", 1000, start + std::chrono::minutes(61))) << "a new hour";

    // With no reserve and an hourly limit above the amount, only the free space is left to refuse
    // it.
    StoreBudget unbounded(QDir::tempPath().toStdString(), {.perHour = mostEver, .little = 100, .reserve = 0});
    EXPECT_FALSE(unbounded.allows("a", mostEver - 1)) << "more than the disk holds";
}

TEST_F(ServiceTest, AnAddressPastItsHeldConnectionsIsClosedAtOnce)
{
    std::vector<int> idle;
    for (int count = 0; count < 140; ++count)
        idle.push_back(connectAndSend(""));
    int closed = 0;
    for (const auto began = std::chrono::steady_clock::now();
         closed < 12 && std::chrono::steady_clock::now() - began < std::chrono::seconds(2);) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Counted afresh in each round, so no connection counts twice. The loop gives up after two
        // seconds, and more than 12 fails the check below as well.
        closed = static_cast<int>(std::ranges::count_if(idle, isClosed));
    }
    EXPECT_EQ(closed, 12);
    for (const int connection : idle)
        close(connection);
}

struct TightDeadlineServiceTest : ServiceTest {
    TightDeadlineServiceTest() : ServiceTest({}, {"--deadline", "1"}) {}

    // Leaves the service room for so many more files. The limit bounds their numbers, not their count.
    void allowFilesBeyondThoseOpen(rlim_t more) const
    {
        std::vector<rlim_t> open;
        for (const auto& file :
             std::filesystem::directory_iterator("/proc/" + std::to_string(service.processId()) + "/fd"))
            open.push_back(std::stoul(file.path().filename()));
        rlim_t limit = more;
        // Raises the limit until just so many numbers below it are free. With files 0, 1, 2 and 5
        // open and two wanted, it goes from 2 to 4 to 5, where 3 and 4 are free; file 5 stays open
        // although the limit no longer covers it.
        for (rlim_t below = 0;
             (below = std::ranges::count_if(open, [&](rlim_t file) { return file < limit; })) + more !=
             limit;)
            limit = below + more;
        const rlimit files{.rlim_cur = limit, .rlim_max = limit};
        ASSERT_EQ(prlimit(static_cast<pid_t>(service.processId()), RLIMIT_NOFILE, &files, nullptr), 0);
    }
};

// A burst at the start of a body buys no time for a trickle after it.
TEST_F(TightDeadlineServiceTest, ABodyMustKeepComingAfterABurst)
{
    const std::string body = form(part("1.json", jsonOfSize(200'000)));
    const int connection =
        connectAndSend("POST " + bankUploadPath + " HTTP/1.1\r\nCustomer-Header: Vellinor\r\n" +
                       "Content-Type: " + formType + "\r\nContent-Length: " + std::to_string(body.size()) +
                       "\r\n\r\n" + body.substr(0, 150'000));
    const auto began = std::chrono::steady_clock::now();
    // A byte every 300 ms makes some twenty in six seconds, far from what the body still lacks, so
    // the request cannot end by being complete.
    while (!isClosed(connection) && std::chrono::steady_clock::now() - began < std::chrono::seconds(6)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Without MSG_NOSIGNAL, sending on a connection closed meanwhile could end the test by
        // SIGPIPE.
        send(connection, " ", 1, MSG_NOSIGNAL);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(4));
    close(connection);
}

// With one file left, a connection is taken but cannot be watched, as its copy needs a second.
TEST_F(TightDeadlineServiceTest, AConnectionThatFindsNoFileLeftIsNeverKeptPastTheDeadline)
{
    // Two files each for four connections and one over: the fifth finds a file for itself but none
    // for its copy.
    allowFilesBeyondThoseOpen(2 * 4 + 1);
    std::vector<int> trickling;
    // No empty line is ever sent, so the headers stay unfinished and it is for the service to
    // close these connections.
    for (int count = 0; count < 6; ++count)
        trickling.push_back(connectAndSend("GET " + feedPath + " HTTP/1.1\r\n"));
    const auto began = std::chrono::steady_clock::now();
    while (!std::ranges::all_of(trickling, isClosed) &&
           std::chrono::steady_clock::now() - began < std::chrono::seconds(5)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        for (const int connection : trickling)
            send(connection, "X: y\r\n", 6, MSG_NOSIGNAL);
    }
    EXPECT_THAT(trickling, Each(Truly(isClosed)));
    for (const int connection : trickling)
        close(connection);
}

} // namespace
} // namespace vellinor
