// The trials of what a download costs the service: alone, by its size, and beside many at full speed.
#include "service/database.h"
#include "support/servicePaths.h"
#include "trial/loadClient.h"
#include "trial/report.h"
#include "trial/trialService.h"
#include "trial/trials.h"

#include <QFile>

#include <thread>
#include <unistd.h>

namespace vellinor::trial {
namespace {

using namespace std::chrono_literals;
using namespace servicePaths;

constexpr size_t mebibyte = size_t{1} << 20;

// The processor time that the service has used, in seconds.
double processorSeconds(const TrialService& service)
{
    QFile stat(QString("/proc/%1/stat").arg(service.processId()));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = stat.readAll().split(' ');
    constexpr int userField = 13;
    constexpr int systemField = 14;
    return (fields.value(userField).toDouble() + fields.value(systemField).toDouble()) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A bank put in beside the service, as a file of any size can be.
void putBank(const QString& data, const std::string& name, size_t size)
{
    const std::string content = '[' + std::string(size - 2, ' ') + ']';
    Database(QFile::encodeName(data + "/service.db").toStdString())
        .run("REPLACE INTO banks VALUES (?, ?)", {name, content});
}

// Processor milliseconds for one download of the file, over enough downloads to be read from the clock.
double costOfDownload(const TrialService& service, const std::string& name, size_t size)
{
    const int count = static_cast<int>(std::max<size_t>(8, 512 * mebibyte / size));
    const double before = processorSeconds(service);
    for (int download = 0; download < count; ++download) {
        if (ask(honestAddress(0), service.port(), {getRequest(bankFolder + name)}).status != 200)
            return -1;
    }
    return (processorSeconds(service) - before) * 1000 / count;
}

} // namespace

int askForTheFeed(int port, std::chrono::seconds time, Samples& times)
{
    int failed = 0;
    for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
        const Answer answer = askAsApp(honestAddress(0), port, {getRequest(feedPath)});
        times.add(answer.seconds);
        failed += answer.status == 200 ? 0 : 1;
        std::this_thread::sleep_for(50ms);
    }
    return failed;
}

void downloadCost(const QString& scratch)
{
    TrialService service(scratch);
    QStringList figures;
    double costs[4] = {};
    const size_t sizes[] = {mebibyte, 4 * mebibyte, 8 * mebibyte, 32 * mebibyte};
    for (int at = 0; at < 4; ++at) {
        const std::string name = std::to_string(sizes[at] / mebibyte) + ".json";
        putBank(scratch, name, sizes[at]);
        costs[at] = costOfDownload(service, name, sizes[at]);
        figures << QString::asprintf("%zu MiB %.2f ms", sizes[at] / mebibyte, costs[at]);
    }
    printRow("processor time of one download", figures.join(", "), "8 MiB at most 16 times 1 MiB",
             costs[0] > 0 && costs[2] > 0 && costs[2] <= 16 * costs[0]);
}

void fullSpeedDownloads(const QString& scratch)
{
    constexpr int downloaders = 400;
    TrialService service(scratch);
    putBank(scratch, "big.json", 8 * mebibyte);
    putBank(scratch, "1.json", 20'000);
    std::atomic<int> downloads = 0;
    std::vector<std::jthread> others;
    for (int client = 1; client <= downloaders; ++client) {
        others.emplace_back([&, client](const std::stop_token& stop) {
            while (!stop.stop_requested())
                downloads +=
                    ask(loopbackAddress(client), service.port(), {getRequest(bankFolder + "big.json")})
                        .status == 200;
        });
    }
    std::this_thread::sleep_for(2s);
    Samples honest;
    const int failed = askForTheFeed(service.port(), 20s, honest);
    stopAll(others);
    printRow("400 downloading 8 MiB at full speed",
             QString::asprintf("%zu honest, median %.0f ms, slowest %.0f ms, %d failed; %d downloads",
                               honest.size(), honest.percentile(50) * 1000, honest.largest() * 1000, failed,
                               downloads.load()),
             "median under 50 ms, slowest under 500 ms",
             honest.percentile(50) < 0.05 && honest.largest() < 0.5 && failed == 0);
}

} // namespace vellinor::trial
