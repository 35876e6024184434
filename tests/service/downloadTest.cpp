#include "serviceTest.h"

namespace vellinor {
namespace {

// A bank of nearly 8 MiB in which every piece differs from the others.
std::string countingBank()
{
    std::string content = "[";
    for (int number = 0; content.size() < limit - 16; ++number)
        content += std::to_string(number) + ',';
    return content + "0]";
}

using DownloadTest = ServiceTest;

// Reads the reply slowly enough that the service lets go of the file several times while it sends it.
std::string readSlowly(int connection)
{
    std::string reply;
    std::array<char, 64 * 1024> bytes{};
    for (ssize_t count; (count = recv(connection, bytes.data(), bytes.size(), 0)) > 0;) {
        reply.append(bytes.data(), count);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    close(connection);
    return reply;
}

TEST_F(DownloadTest, ADownloadThatOutlastsItsHoldOnTheFileComesBackWhole)
{
    const std::string content = countingBank();
    ASSERT_EQ(upload(bankUploadPath, "1.json", content), stored);
    const std::string reply = readSlowly(connectAndSend("GET " + bankFolder + "1.json HTTP/1.1\r\n\r\n"));
    const size_t bodyStart = reply.find("\r\n\r\n") + 4;
    ASSERT_THAT(reply, StartsWith("HTTP/1.1 200 "));
    EXPECT_TRUE(reply.compare(bodyStart, std::string::npos, content) == 0) << reply.size() - bodyStart;
}

// A client that reads slowly, but not so slowly that the connection is dropped.
TEST_F(DownloadTest, AClientThatReadsSlowlyKeepsNoDeletedBackupOnTheDisk)
{
    ASSERT_EQ(upload(bankUploadPath, "1.json", countingBank()), stored);
    const int slow = connectAndSend("GET " + bankFolder + "1.json HTTP/1.1\r\n\r\n", 4096);
    const std::jthread reader([slow](const std::stop_token& stop) {
        std::array<char, 4096> bytes{};
        while (!stop.stop_requested() && recv(slow, bytes.data(), bytes.size(), 0) > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    });
    storeBackupUnderOldDigest("K7M2XQ9ABC.json", R"({"old":1})");
    EXPECT_EQ(get(backupFolder + "K7M2XQ9ABC.json"), Reply(200, R"({"old":1})"));
    EXPECT_EQ(traces().find(sha256Of("K7M2XQ9ABC.json")), std::string::npos)
        << "moved, but still on the disk";
    shutdown(slow, SHUT_RDWR);
}

} // namespace
} // namespace vellinor
