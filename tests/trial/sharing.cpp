// The trials of what all clients share: the room of uploads under way, and the share codes.
#include "support/servicePaths.h"
#include "trial/loadClient.h"
#include "trial/report.h"
#include "trial/trialService.h"
#include "trial/trials.h"

#include <atomic>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace vellinor::trial {
namespace {

using namespace std::chrono_literals;
using namespace servicePaths;

constexpr size_t mebibyte = size_t{1} << 20;

std::string jsonOfSize(size_t size, char filler = ' ')
{
    return '[' + std::string(size - 2, filler) + ']';
}

bool isClosedWithin(int connection, std::chrono::milliseconds time)
{
    pollfd watch{.fd = connection, .events = POLLIN | POLLRDHUP};
    return poll(&watch, 1, static_cast<int>(time.count())) != 0;
}

// Sends nearly 8 MiB of file at once, then a byte every 4 s, and comes back as soon as it is dropped.
void holdRoom(const std::stop_token& stop, const std::string& address, int port, Samples& lifetimes)
{
    const std::string file = jsonOfSize(8 * mebibyte - 4096);
    const UploadFrame frame = uploadFrame(bankUploadPath, "held.json", file.size() + 100'000);
    while (!stop.stop_requested()) {
        const auto began = std::chrono::steady_clock::now();
        const int socket = connectFrom(address, port);
        bool isOpen = socket >= 0 && sendAll(socket, frame.head) && sendAll(socket, file);
        while (isOpen && !stop.stop_requested())
            isOpen = !isClosedWithin(socket, 4s) && sendAll(socket, "x");
        lifetimes.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        if (socket >= 0)
            close(socket);
    }
}

// Sends in pieces of 16 KiB, four a second.
bool sendSteadily(int socket, std::string_view bytes)
{
    constexpr size_t piece = 16 * 1024;
    for (size_t at = 0; at < bytes.size(); at += piece) {
        if (!sendAll(socket, bytes.substr(at, piece)))
            return false;
        std::this_thread::sleep_for(250ms);
    }
    return true;
}

Answer readSteadily(int socket)
{
    std::string reply;
    std::string buffer(16 * 1024, '\0');
    for (ssize_t count; (count = recv(socket, buffer.data(), buffer.size(), MSG_WAITALL)) > 0;) {
        reply.append(buffer.data(), count);
        std::this_thread::sleep_for(250ms);
    }
    close(socket);
    const size_t bodyStart = reply.find("\r\n\r\n");
    return {.status = reply.starts_with("HTTP/1.1 200 ") ? 200 : 0,
            .body = bodyStart == std::string::npos ? "" : reply.substr(bodyStart + 4)};
}

// A phone on a link of 64 KiB/s that shares 8 MiB and takes it back: whether both came through whole.
bool phoneRoundTrip(int port)
{
    const std::string phone = loopbackAddress(4001);
    const std::string file = jsonOfSize(8 * mebibyte, '1');
    const UploadFrame frame = uploadFrame(bankUploadPath, "phone.json", file.size());
    int socket = connectFrom(phone, port);
    const bool isSent = socket >= 0 && sendSteadily(socket, frame.head + file + frame.tail);
    if (!isSent || readAnswer(socket).status != 200)
        return false;
    socket = connectFrom(phone, port);
    const int smallBuffer = 16 * 1024;
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &smallBuffer, sizeof smallBuffer);
    const Answer back =
        sendAll(socket, getRequest(bankFolder + "phone.json")) ? readSteadily(socket) : Answer{};
    return back.status == 200 && back.body == file;
}

} // namespace

void roomHolders(const QString& scratch)
{
    TrialService service(scratch);
    Samples lifetimes;
    std::vector<std::jthread> holders;
    for (int holder = 0; holder < 32; ++holder) {
        holders.emplace_back([&, holder](const std::stop_token& stop) {
            holdRoom(stop, loopbackAddress(5000 + holder % 8), service.port(), lifetimes);
        });
    }
    std::this_thread::sleep_for(3s);
    std::atomic<bool> isPhoneDone = false;
    bool isPhoneWhole = false;
    std::jthread phone([&] {
        isPhoneWhole = phoneRoundTrip(service.port());
        isPhoneDone = true;
    });
    int stored = 0;
    int tried = 0;
    const std::string honestFile = jsonOfSize(mebibyte);
    for (; !isPhoneDone; ++tried) {
        const std::string name = "honest" + std::to_string(tried) + ".json";
        stored +=
            uploadAsApp(loopbackAddress(4000), service.port(), bankUploadPath, name, honestFile).status ==
            200;
        std::this_thread::sleep_for(500ms);
    }
    phone.join();
    stopAll(holders);
    printRowOfHonestUploads("32 holding 8 MiB of room, honest 1 MB", stored, tried, lifetimes);
    printRow("  a phone at 64 KiB/s beside them", isPhoneWhole ? "sent and got 8 MiB whole" : "failed",
             "sends and gets 8 MiB", isPhoneWhole);
}

void shareCodeFlood(const QString& scratch)
{
    TrialService service(scratch);
    std::atomic<int> asked = 0;
    std::atomic<int> given = 0;
    std::vector<std::jthread> flood;
    for (int thread = 0; thread < 16; ++thread) {
        flood.emplace_back([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                ++asked;
                given += ask(loopbackAddress(6000), service.port(), {getRequest(codePath)}).status == 200;
            }
        });
    }
    std::this_thread::sleep_for(30s);
    Samples honest;
    int failed = 0;
    for (int code = 0; code < 20; ++code) {
        const Answer answer = askAsApp(loopbackAddress(6001), service.port(), {getRequest(codePath)});
        honest.add(answer.seconds);
        failed += answer.status == 200 ? 0 : 1;
        std::this_thread::sleep_for(250ms);
    }
    stopAll(flood);
    const double share = static_cast<double>(given) / std::max(1, asked.load());
    printRow("one address asking share codes, 35 s",
             QString::asprintf("%d asked, %d given (%.1f%%); then honest slowest %.0f ms, %d failed",
                               asked.load(), given.load(), share * 100, honest.largest() * 1000, failed),
             "flood 1 in 10 at most; honest under 100 ms",
             share <= 0.1 && honest.largest() < 0.1 && failed == 0);
}

// 16 addresses that store 8 MiB banks under names of their own as fast as they can, for 10 minutes.
void diskFill(const QString& scratch)
{
    TrialService service(scratch);
    std::atomic<int> stored = 0;
    std::atomic<int> refused = 0;
    std::vector<std::jthread> fillers;
    for (int filler = 0; filler < 16; ++filler) {
        fillers.emplace_back([&, filler](const std::stop_token& stop) {
            const std::string bank = jsonOfSize(8 * mebibyte);
            for (int turn = 0; !stop.stop_requested(); ++turn) {
                const std::string name =
                    "fill" + std::to_string(filler) + '_' + std::to_string(turn) + ".json";
                const int status =
                    upload(loopbackAddress(7000 + filler), service.port(), bankUploadPath, name, bank).status;
                stored += status == 200;
                refused += status == 503;
            }
        });
    }
    std::this_thread::sleep_for(10min);
    const std::string honest = loopbackAddress(7100);
    const bool isBackupStored =
        uploadAsApp(honest, service.port(), backupUploadPath, "K7M2XQ9ABC.json", jsonOfSize(mebibyte))
            .status == 200;
    const bool isBankStored =
        uploadAsApp(honest, service.port(), bankUploadPath, "12345678.json", jsonOfSize(mebibyte)).status ==
        200;
    stopAll(fillers);
    printRow("16 addresses storing 8 MiB banks, 10 min",
             QString("%1 stored (%2 MiB), %3 told 503; then an honest backup %4, an honest bank %5")
                 .arg(stored.load())
                 .arg(stored.load() * 8)
                 .arg(refused.load())
                 .arg(isBackupStored ? "stored" : "refused")
                 .arg(isBankStored ? "stored" : "refused"),
             "the honest backup and bank stored", isBackupStored && isBankStored);
}

namespace {

// Keeps so many connections open from the addresses, and opens one anew whenever one is closed. Each sends
// nothing, or the next byte of the trickle every 4 s.
void holdIdle(const std::stop_token& stop, int port, int connections, int firstAddress, int addresses,
              std::string_view trickle)
{
    std::vector<pollfd> open(static_cast<size_t>(connections));
    std::vector<size_t> sent(open.size());
    for (size_t at = 0; at < open.size(); ++at)
        open[at] = {.fd = -1, .events = POLLRDHUP};
    auto nextByte = std::chrono::steady_clock::now();
    while (!stop.stop_requested()) {
        const bool isTimeToSend = !trickle.empty() && std::chrono::steady_clock::now() >= nextByte;
        if (isTimeToSend)
            nextByte += 4s;
        for (size_t at = 0; at < open.size(); ++at) {
            if (open[at].fd < 0 || (open[at].revents & (POLLRDHUP | POLLHUP | POLLERR | POLLIN)) != 0) {
                if (open[at].fd >= 0)
                    close(open[at].fd);
                open[at].fd =
                    connectFrom(loopbackAddress(firstAddress + static_cast<int>(at) % addresses), port);
                open[at].revents = 0;
                sent[at] = 0;
            }
            if (isTimeToSend && open[at].fd >= 0 && sent[at] < trickle.size())
                sent[at] += sendAll(open[at].fd, trickle.substr(sent[at], 1)) ? 1 : 0;
        }
        poll(open.data(), open.size(), 50);
    }
    for (const pollfd& connection : open) {
        if (connection.fd >= 0)
            close(connection.fd);
    }
}

// Given a number of files, the service holds only as many connections as they leave room for.
void idleBeside(const QString& scratch, int connections, int addresses, std::string_view trickle,
                rlim_t openFiles = 0)
{
    TrialService service(scratch, openFiles);
    std::vector<std::jthread> holders;
    for (int holder = 0; holder < 8; ++holder) {
        holders.emplace_back([&, holder](const std::stop_token& stop) {
            holdIdle(stop, service.port(), connections / 8, 8000 + holder * (addresses / 8), addresses / 8,
                     trickle);
        });
    }
    std::this_thread::sleep_for(5s);
    Samples honest;
    const int failed = askForTheFeed(service.port(), 20s, honest);
    const double peak = service.peakMebibytes();
    stopAll(holders);
    const QString slots = openFiles > 0 ? QString(", %1 files").arg(openFiles) : QString();
    printRow(QString("%1 %2 from %3 addresses%4")
                 .arg(connections)
                 .arg(trickle.empty() ? "idle" : "trickling")
                 .arg(addresses)
                 .arg(slots),
             QString::asprintf("honest median %.0f ms, slowest %.0f ms, %d of %zu failed; peak %.0f MiB",
                               honest.percentile(50) * 1000, honest.largest() * 1000, failed, honest.size(),
                               peak),
             "median under 100 ms, slowest under 2 s, under 256 MiB",
             honest.percentile(50) < 0.1 && honest.largest() < 2 && failed == 0 && peak < 256);
}

} // namespace

void idleConnections(const QString& scratch)
{
    const std::string trickle =
        "GET " + std::string(feedPath) + " HTTP/1.1\r\nX-Slow: " + std::string(64, 'X');
    for (const std::string_view sent : {std::string_view(), std::string_view(trickle)}) {
        for (const auto& [connections, addresses] :
             {std::pair(2048, 16), {2048, 256}, {8192, 16}, {8192, 256}}) {
            idleBeside(scratch + QString("-%1-%2-%3").arg(connections).arg(addresses).arg(sent.size()),
                       connections, addresses, sent);
        }
        // More than the service holds: 2,000 connections, at two files each beside 128 of its own.
        idleBeside(scratch + QString("-scarce-%1").arg(sent.size()), 4096, 256, sent, 2 * 2000 + 128);
    }
}

} // namespace vellinor::trial
