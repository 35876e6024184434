#include "trial/trials.h"

#include "service/database.h"
#include "support/servicePaths.h"
#include "trial/loadClient.h"
#include "trial/report.h"
#include "trial/trialService.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <latch>
#include <poll.h>
#include <random>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace vellinor::trial {
namespace {

using namespace std::chrono_literals;

using namespace servicePaths;
const std::string honest = loopbackAddress(0);

constexpr int honestClients = 64;
constexpr int slowClients = 500;
constexpr auto slowClientInterval = 4s;

// Sleeps, or less when a stop is asked for; false once it is.
bool pause(const std::stop_token& stop, std::chrono::milliseconds time)
{
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
    return !stop.stop_requested();
}

std::string backupId(std::mt19937& random)
{
    static constexpr std::string_view symbols = "ABCDEFGHIJKLMNPQRSTUVWXY123456789";
    std::string id;
    for (int symbol = 0; symbol < 10; ++symbol)
        id += symbols[random() % symbols.size()];
    return id + ".json";
}

// A bank of about the given size, as the app would share it.
std::string bankOfSize(size_t size, int seed = 0)
{
    std::string bank = "[";
    while (bank.size() + 100 < size)
        bank +=
            R"({"Q":"股骨頭的血液供應主要來自哪一條動脈？","A":"甲","N":)" + std::to_string(seed++) + "},";
    bank += R"({"Q":"end"}])";
    return bank + std::string(size > bank.size() ? size - bank.size() : 0, ' ');
}

// Whether the service closes the connection before the time is up.
bool isClosedWithin(int connection, std::chrono::milliseconds time)
{
    pollfd watch{.fd = connection, .events = POLLIN | POLLRDHUP};
    return poll(&watch, 1, static_cast<int>(time.count())) != 0;
}

QString mib(double value)
{
    return QString::asprintf("%.0f MiB", value);
}

QString ms(double seconds)
{
    return QString::asprintf("%.0f ms", seconds * 1000);
}

// Honest clients, each from an address of its own, that read the feed, draw codes and fetch a bank, timing
// every reply.
struct HonestLoad {
    HonestLoad(int port, const std::string& bankName)
    {
        for (int client = 0; client < honestClients; ++client) {
            threads.emplace_back([this, port, bankName, client](const std::stop_token& stop) {
                const std::string requests[] = {getRequest(feedPath), getRequest(codePath),
                                                getRequest(bankFolder + bankName)};
                for (int turn = client; !stop.stop_requested(); ++turn) {
                    const Answer answer = askAsApp(honestAddress(client), port, {requests[turn % 3]});
                    times.add(answer.seconds);
                    failed += answer.status == 200 ? 0 : 1;
                    pause(stop, 50ms);
                }
            });
        }
    }

    Samples times;
    std::atomic<int> failed = 0;
    std::vector<std::jthread> threads; // last, so that they stop first
};

struct Source {
    std::string address;
    int port;
};

// One slow client: it connects, sends its start, then a piece every 4 s until the service drops it, notes
// how long that took, and comes back at once.
void keepTrickling(const std::stop_token& stop, const Source& source, Samples& lifetimes,
                   const std::function<bool(int socket)>& start, std::string_view trickle)
{
    while (!stop.stop_requested()) {
        const auto began = std::chrono::steady_clock::now();
        const int socket = connectFrom(source.address, source.port);
        bool isOpen = socket >= 0 && start(socket);
        while (isOpen && !stop.stop_requested())
            isOpen = !isClosedWithin(socket, slowClientInterval) && sendAll(socket, trickle);
        if (!stop.stop_requested())
            lifetimes.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        if (socket >= 0)
            close(socket);
    }
}

void printHonest(const QString& what, HonestLoad& load)
{
    stopAll(load.threads);
    printRow(what,
             QString("%1 answered, slowest %2, %3 failed")
                 .arg(load.times.size())
                 .arg(ms(load.times.largest()))
                 .arg(load.failed.load()),
             "all within 2 s, none failed", load.times.largest() <= 2 && load.failed == 0);
}

// The honest clients work beside the others from `settle` on, for as long as `meanwhile` takes. Then both
// stop, the honest row is printed, and the service's peak memory up to then is returned.
double runHonestBeside(TrialService& service, std::vector<std::jthread>& others, const QString& what,
                       std::chrono::seconds settle, const std::function<void()>& meanwhile)
{
    std::this_thread::sleep_for(settle);
    HonestLoad load(service.port(), "1.json");
    meanwhile();
    const double peak = service.peakMebibytes();
    printHonest(what, load);
    stopAll(others);
    return peak;
}

double runHonestBeside(TrialService& service, std::vector<std::jthread>& others, const QString& what,
                       std::chrono::seconds settle, std::chrono::seconds time)
{
    return runHonestBeside(service, others, what, settle, [time] { std::this_thread::sleep_for(time); });
}

// 500 clients from addresses of their own that each send the start, then one byte every 4 s, and come
// back as soon as they are dropped.
void slowClientsAgainstHonestOnes(const QString& scratch, const QString& what, const std::string& start,
                                  const std::string& trickle)
{
    TrialService service(scratch);
    const std::string bank = bankOfSize(20'000);
    upload(honest, service.port(), bankUploadPath, "1.json", bank);
    Samples lifetimes;
    std::vector<std::jthread> slow;
    for (int client = 1; client <= slowClients; ++client) {
        slow.emplace_back([&, client](const std::stop_token& stop) {
            keepTrickling(
                stop, {loopbackAddress(client), service.port()}, lifetimes,
                [&](int socket) { return sendAll(socket, start); }, trickle);
        });
    }
    runHonestBeside(service, slow, what, 2s, 30s);
    printRow("  each slow connection was dropped after", lifetimeAtMedian(lifetimes), "about 10 s",
             lifetimes.size() > 0 && lifetimes.percentile(50) < 16);
}

// What a client of the mixed load has been told is stored.
struct Stored {
    std::mutex turn;
    std::vector<std::pair<std::string, std::string>> banks;
    std::vector<std::pair<std::string, std::string>> backups;

    void add(std::vector<std::pair<std::string, std::string>>& files, std::string name, std::string content)
    {
        const std::scoped_lock lock(turn);
        files.emplace_back(std::move(name), std::move(content));
    }

    std::optional<std::pair<std::string, std::string>> pick(
        std::vector<std::pair<std::string, std::string>>& files, std::mt19937& random)
    {
        const std::scoped_lock lock(turn);
        if (files.empty())
            return std::nullopt;
        return files[random() % files.size()];
    }
};

struct MixedTally {
    std::atomic<int> requests = 0;
    std::atomic<int> failed = 0;
    std::atomic<int> interrupted = 0; // no reply, as a kill cuts it, or the proxy's 502 for it
    std::atomic<int> busy = 0;        // 503, to be sent again
    Stored stored;
};

// One request of the mixed load; the reply must be the one expected.
void mixedRequest(int port, int client, int turn, std::mt19937& random, MixedTally& tally)
{
    const auto count = [&](const Answer& answer, bool isRight) {
        ++tally.requests;
        if (answer.status == 0 || answer.status == 502) { // the proxy's word for a reply cut short
            ++tally.interrupted;
            std::this_thread::sleep_for(20ms); // while the service starts again
        } else if (answer.status == 503)
            ++tally.busy;
        else if (!isRight)
            ++tally.failed;
        return answer.status == 200 && isRight;
    };
    const std::string source = honestAddress(client);
    const std::string name = QString("t%1_%2.json").arg(client).arg(turn).toStdString();
    switch (random() % 6) {
    case 0: {
        const Answer answer = ask(source, port, {getRequest(codePath)});
        count(answer, answer.status == 200 && answer.body.size() == 8);
        break;
    }
    case 1: {
        const std::string bank = bankOfSize(2000 + random() % 50'000, turn);
        if (count(upload(source, port, bankUploadPath, name, bank), true))
            tally.stored.add(tally.stored.banks, name, bank);
        break;
    }
    case 2: {
        const std::string id = backupId(random);
        const std::string bundle = R"({"notebook.json":{"1_1":"note )" + name + R"("}})";
        if (count(upload(source, port, backupUploadPath, id, bundle), true))
            tally.stored.add(tally.stored.backups, id, bundle);
        break;
    }
    case 3:
        if (const auto bank = tally.stored.pick(tally.stored.banks, random)) {
            const Answer answer = ask(source, port, {getRequest(bankFolder + bank->first)});
            count(answer, answer.status == 200 && answer.body == bank->second);
        }
        break;
    case 4:
        if (const auto backup = tally.stored.pick(tally.stored.backups, random)) {
            const Answer answer = ask(source, port, {getRequest(backupFolder + backup->first)});
            count(answer, answer.status == 200 && answer.body == backup->second);
        }
        break;
    default: {
        const Answer answer = ask(source, port, {getRequest(feedPath)});
        count(answer, answer.status == 200 && answer.body == "{}");
    }
    }
}

// The stored files that no longer come back as they were stored.
int lostFiles(int port, Stored& stored)
{
    int lost = 0;
    for (const auto& [folder, files] :
         {std::pair(bankFolder, &stored.banks), {backupFolder, &stored.backups}}) {
        for (const auto& [name, content] : *files) {
            Answer answer = ask(honest, port, {getRequest(folder + name)});
            while (answer.status == 503)
                answer = ask(honest, port, {getRequest(folder + name)});
            lost += answer.status == 200 && answer.body == content ? 0 : 1;
        }
    }
    return lost;
}

// Kills and starts the service again at even intervals.
int killRepeatedly(TrialService& service, int kills, std::chrono::seconds during)
{
    int restarts = 0;
    for (int kill = 0; kill < kills; ++kill) {
        std::this_thread::sleep_for(during / kills);
        service.kill();
        restarts += service.start() ? 1 : 0;
    }
    return restarts;
}

} // namespace

void stopAll(std::vector<std::jthread>& threads)
{
    for (std::jthread& thread : threads)
        thread.request_stop();
    threads.clear();
}

void printRowOfHonestUploads(const QString& what, int stored, int tried, const Samples& holderLifetimes)
{
    printRow(what,
             QString("%1 of %2 stored; a holder dropped after %3")
                 .arg(stored)
                 .arg(tried)
                 .arg(lifetimeAtMedian(holderLifetimes)),
             "all stored", stored == tried);
}

void printHeading()
{
    std::printf("%-40s %-56s %-40s\n", "", "measured", "goal");
}

void slowHeaders(const QString& scratch)
{
    // The request line whole, as a byte of it that makes it no request would be refused at once.
    const std::string request = getRequest(feedPath);
    slowClientsAgainstHonestOnes(scratch, "500 clients trickling headers",
                                 request.substr(0, request.find("\r\n") + 2) + "X-Slow: ", "X");
}

void slowBodies(const QString& scratch)
{
    const UploadFrame frame = uploadFrame(bankUploadPath, "slow.json", 100'000);
    slowClientsAgainstHonestOnes(scratch, "500 clients trickling a body", frame.head, " ");
}

void headerFlood(const QString& scratch)
{
    constexpr size_t flood = size_t{1} << 30;
    TrialService service(scratch);
    const double before = service.residentMebibytes();
    const int connection = connectFrom(honest, service.port());
    const std::string line = "X-Flood: " + std::string(8000, 'a') + "\r\n";
    size_t sent = 0;
    std::string reply;
    std::array<char, 4096> buffer{};
    sendAll(connection, "GET " + std::string(feedPath) + " HTTP/1.1\r\n");
    // Until the reply comes: after it, nginx reads on and drops what comes for a while, as it closes.
    while (sent < flood && reply.empty() && sendAll(connection, line)) {
        sent += line.size();
        for (ssize_t count; (count = recv(connection, buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0;)
            reply.append(buffer.data(), count);
    }
    for (ssize_t count; (count = recv(connection, buffer.data(), buffer.size(), 0)) > 0;)
        reply.append(buffer.data(), count);
    close(connection);
    const double after = service.residentMebibytes();
    // The service says 431; nginx in front of it says 400.
    const int status = parseReply(reply).status;
    const bool isRefused = status == 431 || status == 400;
    printRow("1 GiB of 8 KB header lines on one connection",
             QString("%1 once %2 KiB were sent, then closed; resident %3 → %4")
                 .arg(status != 0 ? QString::number(status) : "no reply")
                 .arg(sent / 1024)
                 .arg(mib(before), mib(after)),
             "431 (or the proxy's 400) and closed, memory flat",
             isRefused && sent < flood && after < before + 16);
}

void mixedLoadWithKills(const QString& scratch)
{
    constexpr int kills = 25;
    constexpr auto duration = 60s;
    TrialService service(scratch);
    MixedTally tally;
    std::vector<std::jthread> clients;
    for (int client = 0; client < honestClients; ++client) {
        clients.emplace_back([&, client](const std::stop_token& stop) {
            std::mt19937 random(client);
            for (int turn = 0; !stop.stop_requested(); ++turn)
                mixedRequest(service.port(), client, turn, random, tally);
        });
    }
    const int restarts = killRepeatedly(service, kills, duration);
    std::this_thread::sleep_for(1s);
    stopAll(clients);
    const int lost = lostFiles(service.port(), tally.stored);
    service.kill();
    const auto integrity =
        Database(QFile::encodeName(scratch).toStdString() + "/service.db").run("PRAGMA integrity_check");
    printRow("64 clients for 60 s, mixed, 25 kills",
             QString("%1 requests, %2 failed, %3 cut by kills, %4 told 503")
                 .arg(tally.requests.load())
                 .arg(tally.failed.load())
                 .arg(tally.interrupted.load())
                 .arg(tally.busy.load()),
             "0 failed", tally.failed == 0 && restarts == kills);
    printRow("  after the kills",
             QString("%1 of %2 stored files lost, integrity %3")
                 .arg(lost)
                 .arg(tally.stored.banks.size() + tally.stored.backups.size())
                 .arg(QString::fromStdString(integrity.value_or("?"))),
             "0 lost, integrity ok", lost == 0 && integrity == "ok");
}

void manyLargeUploads(const QString& scratch)
{
    constexpr int uploads = 300;
    TrialService service(scratch);
    const std::string bank = bankOfSize(size_t{8} << 20);
    std::atomic<int> storedAtOnce = 0;
    std::atomic<int> toldToRetry = 0;
    std::atomic<int> failed = 0;
    std::latch start(uploads);
    const auto began = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> clients;
        for (int client = 0; client < uploads; ++client) {
            clients.emplace_back([&, client] {
                const std::string name = "big" + std::to_string(client) + ".json";
                start.arrive_and_wait();
                Answer answer =
                    upload(loopbackAddress(1 + client), service.port(), bankUploadPath, name, bank);
                storedAtOnce += answer.status == 200 ? 1 : 0;
                for (; answer.status == 503; ++toldToRetry) {
                    std::this_thread::sleep_for(1s);
                    answer = upload(loopbackAddress(1 + client), service.port(), bankUploadPath, name, bank);
                }
                failed += answer.status == 200 && answer.body == "OK" ? 0 : 1;
            });
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const double peak = service.peakMebibytes();
    int lost = 0;
    for (int client = 0; client < uploads; ++client)
        lost +=
            ask(honest, service.port(), {getRequest(bankFolder + "big" + std::to_string(client) + ".json")})
                        .body == bank
                ? 0
                : 1;
    printRow("300 uploads of 8 MiB at once",
             QString("%1 stored at once, %2 told 503 and sent again, %3 failed, %4 s")
                 .arg(storedAtOnce.load())
                 .arg(toldToRetry.load())
                 .arg(failed.load())
                 .arg(seconds, 0, 'f', 1),
             "each stored, or 503 and sent again", failed == 0);
    printRow("  peak resident memory, files lost", QString("%1, %2 of 300 lost").arg(mib(peak)).arg(lost),
             "at most 512 MiB, 0 lost", peak <= 512 && lost == 0);
}

void crowdedAddress(const QString& scratch)
{
    TrialService service(scratch);
    const std::string crowd = loopbackAddress(2000);
    std::vector<int> idle;
    const auto openIdle = [&](int count) {
        for (int connection = 0; connection < count; ++connection)
            idle.push_back(connectFrom(crowd, service.port()));
        std::this_thread::sleep_for(1s);
    };
    openIdle(100);
    const Answer crowded = ask(crowd, service.port(), {getRequest(feedPath)});
    const Answer other = ask(honest, service.port(), {getRequest(feedPath)});
    openIdle(100);
    const auto isOpen = [](int connection) {
        char byte = 0;
        return recv(connection, &byte, 1, MSG_DONTWAIT | MSG_PEEK) < 0 && errno == EAGAIN;
    };
    const auto open = std::ranges::count_if(idle, isOpen);
    for (const int connection : idle)
        close(connection);
    printRow("idle connections from one address",
             QString("with 100: it gets %1, others %2; of 200, %3 held")
                 .arg(crowded.status)
                 .arg(other.status)
                 .arg(open),
             "503 past 64, closed past 128", crowded.status == 503 && other.status == 200 && open == 128);
}

void restores(const QString& scratch)
{
    constexpr int flooders = 200;
    TrialService service(scratch);
    upload(honest, service.port(), bankUploadPath, "1.json", bankOfSize(20'000));
    upload(honest, service.port(), backupUploadPath, "K7M2XQ9ABC.json", R"({"notebook.json":{}})");
    Samples alone;
    for (int restore = 0; restore < 50; ++restore)
        alone.add(ask(honest, service.port(), {getRequest(backupFolder + "K7M2XQ9ABC.json")}).seconds);
    printRow("a restore, alone",
             QString("%1 at the median, slowest %2").arg(ms(alone.percentile(50)), ms(alone.largest())),
             "under 100 ms", alone.largest() < 0.1);

    std::atomic<int> refused = 0;
    std::atomic<int> wrong = 0;
    std::vector<std::jthread> flood;
    for (int client = 1; client <= flooders; ++client) {
        flood.emplace_back([&, client](const std::stop_token& stop) {
            std::mt19937 random(client);
            while (!stop.stop_requested()) {
                const int status = ask(loopbackAddress(client), service.port(),
                                       {getRequest(backupFolder + backupId(random))})
                                       .status;
                (status == 503 ? refused : wrong) += 1;
            }
        });
    }
    Samples honestRestores;
    int restored = 0;
    int backedUp = 0;
    const std::string owner = loopbackAddress(4000);
    const double peak = runHonestBeside(service, flood, "200 clients flooding restores", 1s, [&] {
        for (int restore = 0; restore < 10; ++restore) {
            const Answer answer = ask(owner, service.port(), {getRequest(backupFolder + "K7M2XQ9ABC.json")});
            restored += answer.status == 200 && answer.seconds < 5 ? 1 : 0;
            honestRestores.add(answer.seconds);
            const Answer backup = upload(owner, service.port(), backupUploadPath, "M3N4P5Q6RS.json", "{}");
            backedUp += backup.status == 200 && backup.seconds < 5 ? 1 : 0;
            std::this_thread::sleep_for(1s);
        }
    });
    printRow(
        "  the flood",
        QString("%1 looked up, %2 told 503; peak %3").arg(wrong.load()).arg(refused.load()).arg(mib(peak)),
        "memory bounded", peak <= 512);
    printRow("  honest restores and backups beside it",
             QString("%1 and %2 of 10 within 5 s; restores %3 at the median, slowest %4")
                 .arg(restored)
                 .arg(backedUp)
                 .arg(ms(honestRestores.percentile(50)), ms(honestRestores.largest())),
             "9 of 10 within 5 s", restored >= 9 && backedUp >= 9);
}

// 512 clients from 8 addresses, or 500 from addresses of their own, that ask for an 8 MiB bank and read
// it at the given pace, or never, beside honest clients for 30 s.
void readersBeside(const QString& scratch, const QString& what, int readers, int addresses, size_t bytes,
                   std::chrono::seconds interval)
{
    TrialService service(scratch);
    upload(honest, service.port(), bankUploadPath, "1.json", bankOfSize(20'000));
    upload(honest, service.port(), bankUploadPath, "big.json", bankOfSize(size_t{8} << 20));
    const double before = service.residentMebibytes();
    std::vector<std::jthread> slow;
    for (int reader = 0; reader < readers; ++reader) {
        slow.emplace_back([&, reader](const std::stop_token& stop) {
            const int connection = connectFrom(loopbackAddress(1 + reader % addresses), service.port());
            if (connection < 0 || !sendAll(connection, getRequest(bankFolder + "big.json")))
                return;
            std::string buffer(std::max<size_t>(bytes, 1), '\0');
            bool isOpen = true;
            while (isOpen && pause(stop, interval)) {
                const ssize_t count = bytes == 0 ? 1 : recv(connection, buffer.data(), bytes, MSG_DONTWAIT);
                isOpen = count > 0 || (count < 0 && errno == EAGAIN);
            }
            close(connection);
        });
    }
    const double peak = runHonestBeside(service, slow, what, 2s, 30s);
    printRow("  resident memory", QString("%1 → peak %2").arg(mib(before), mib(peak)), "under 256 MiB",
             peak < 256);
}

// Posts that are refused from their headers, and whose clients go on sending their bodies.
void refusedBodies(const QString& scratch)
{
    constexpr int clients = 100;
    TrialService service(scratch);
    upload(honest, service.port(), bankUploadPath, "1.json", bankOfSize(20'000));
    const std::string heads[] = {
        "POST " + bankUploadPath +
            " HTTP/1.1\r\nHost: trial\r\nCustomer-Header: Vellinor\r\nContent-Length: 1099511627776\r\n\r\n",
        "POST /apps/quiz/other.php HTTP/1.1\r\nHost: trial\r\nContent-Length: 1000000000\r\n\r\n",
    };
    Samples replies;
    Samples accepted;
    std::atomic<int> unanswered = 0;
    std::vector<std::jthread> senders;
    for (int client = 1; client <= clients; ++client) {
        senders.emplace_back([&, client](const std::stop_token& stop) {
            const std::string body(1 << 16, ' ');
            for (int turn = 0; !stop.stop_requested(); ++turn) {
                const auto began = std::chrono::steady_clock::now();
                const int connection = connectFrom(loopbackAddress(client), service.port());
                if (connection < 0)
                    continue;
                size_t sent = 0;
                bool isSending = sendAll(connection, heads[turn % 2]);
                std::string reply(512, '\0');
                ssize_t replied = 0;
                while (isSending && !stop.stop_requested() && sent < (size_t{1} << 30)) {
                    if ((replied = recv(connection, reply.data(), reply.size(), MSG_DONTWAIT)) > 0)
                        break;
                    isSending = sendAll(connection, body);
                    sent += isSending ? body.size() : 0;
                }
                if (replied <= 0)
                    replied = recv(connection, reply.data(), reply.size(), 0);
                replies.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
                accepted.add(static_cast<double>(sent) / 1024);
                unanswered +=
                    replied > 0 && (reply.starts_with("HTTP/1.1 413") || reply.starts_with("HTTP/1.1 404"))
                        ? 0
                        : 1;
                close(connection);
            }
        });
    }
    const double peak = runHonestBeside(service, senders, "100 clients sending refused bodies", 1s, 20s);
    printRow(
        "  the refused",
        QString("%1 asked, %2 without 413 or 404; answered in %3 at the median; %4 KiB sent at most; peak %5")
            .arg(replies.size())
            .arg(unanswered.load())
            .arg(ms(replies.percentile(50)))
            .arg(accepted.largest(), 0, 'f', 0)
            .arg(mib(peak)),
        "answered at once, the body unread", unanswered == 0 && accepted.largest() < 16 * 1024);
}

// Clients that ask for an 8 MiB bank and close at once, in a steady stream.
void hitAndRun(const QString& scratch)
{
    constexpr int clients = 400;
    TrialService service(scratch);
    upload(honest, service.port(), bankUploadPath, "1.json", bankOfSize(20'000));
    upload(honest, service.port(), bankUploadPath, "big.json", bankOfSize(size_t{8} << 20));
    std::atomic<int> asked = 0;
    std::vector<std::jthread> runners;
    for (int client = 1; client <= clients; ++client) {
        runners.emplace_back([&, client](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                const int connection = connectFrom(loopbackAddress(client), service.port());
                if (connection >= 0 && sendAll(connection, getRequest(bankFolder + "big.json")))
                    ++asked;
                if (connection >= 0)
                    close(connection);
                pause(stop, 50ms);
            }
        });
    }
    const double peak = runHonestBeside(service, runners, "400 clients that ask for 8 MiB and go", 1s, 20s);
    printRow("  the hit-and-run requests", QString("%1 asked; peak %2").arg(asked.load()).arg(mib(peak)),
             "memory bounded", peak < 256);
}

// 32 connections from one address that each send an 8 MiB file, then a byte every 4 s into another field,
// and come back when dropped; beside them, honest 4 KB uploads from another address.
void budgetHolder(const QString& scratch)
{
    constexpr int holders = 32;
    TrialService service(scratch);
    upload(honest, service.port(), bankUploadPath, "1.json", bankOfSize(20'000));
    const std::string file = bankOfSize(size_t{8} << 20);
    const std::string more = "\r\n--trialcut\r\nContent-Disposition: form-data; name=\"more\"\r\n\r\n";
    const std::string holder = loopbackAddress(3000);
    Samples lifetimes;
    std::vector<std::jthread> holding;
    for (int connection = 0; connection < holders; ++connection) {
        holding.emplace_back([&](const std::stop_token& stop) {
            UploadFrame frame = uploadFrame(bankUploadPath, "held.json", file.size() + more.size() + 100'000);
            keepTrickling(
                stop, {holder, service.port()}, lifetimes,
                [&](int socket) {
                    return sendAll(socket, frame.head) && sendAll(socket, file) && sendAll(socket, more);
                },
                "x");
        });
    }
    const std::string uploader = loopbackAddress(4000);
    int stored = 0;
    int tried = 0;
    runHonestBeside(service, holding, "32 connections holding the upload room", 3s, [&] {
        for (const auto until = std::chrono::steady_clock::now() + 30s;
             std::chrono::steady_clock::now() < until; ++tried) {
            const Answer answer = upload(uploader, service.port(), bankUploadPath,
                                         "honest" + std::to_string(tried) + ".json", bankOfSize(4000, tried));
            stored += answer.status == 200 ? 1 : 0;
            std::this_thread::sleep_for(200ms);
        }
    });
    printRowOfHonestUploads("  honest 4 KB uploads beside them", stored, tried, lifetimes);
}

void stalledReaders(const QString& scratch)
{
    readersBeside(scratch, "512 readers of 8 MiB from 8 addresses that never read", 512, 8, 0, 1s);
}

void slowReaders(const QString& scratch)
{
    readersBeside(scratch, "500 readers of 8 MiB taking 1 KiB per 4 s", 500, 500, 1024, 4s);
}

void fullDisk(const QString& smallDisk)
{
    const QString data = smallDisk + "/data";
    TrialService service(data);
    const std::string bank = bankOfSize(100'000);
    upload(honest, service.port(), bankUploadPath, "kept.json", bank);
    upload(honest, service.port(), backupUploadPath, "K7M2XQ9ABC.json", "{}");
    QFile filler(smallDisk + "/filler");
    filler.open(QIODevice::WriteOnly);
    const QByteArray chunk(1 << 16, 'x');
    while (filler.write(chunk) == chunk.size() && filler.flush()) {
    }
    const Answer whileFull = upload(honest, service.port(), bankUploadPath, "new.json", "[1]");
    service.kill();
    const bool hasStarted = service.start();
    const Answer kept = ask(honest, service.port(), {getRequest(bankFolder + "kept.json")});
    const Answer feed = ask(honest, service.port(), {getRequest(feedPath)});
    const Answer backup = ask(honest, service.port(), {getRequest(backupFolder + "K7M2XQ9ABC.json")});
    const Answer refused = upload(honest, service.port(), bankUploadPath, "new.json", "[1]");
    filler.remove();
    const Answer later = upload(honest, service.port(), bankUploadPath, "new.json", "[1]");
    printRow("kill -9 with the data disk full, start",
             QString("%1; bank %2, backup %3, feed %4; uploads %5 %6 while full, %7 %8 after")
                 .arg(hasStarted ? "starts" : "does not start: " + service.standardError().trimmed())
                 .arg(kept.status)
                 .arg(backup.status)
                 .arg(feed.status)
                 .arg(whileFull.status)
                 .arg(QString::fromStdString(refused.body))
                 .arg(later.status)
                 .arg(QString::fromStdString(later.body)),
             "starts, serves, 500 Error until space",
             hasStarted && kept.body == bank && feed.status == 200 && backup.status == 200 &&
                 refused.status == 500 && refused.body == "Error" && later.body == "OK");
}

} // namespace vellinor::trial
