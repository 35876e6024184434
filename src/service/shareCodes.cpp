#include "service/shareCodes.h"

#include <QDebug>
#include <QRandomGenerator>

namespace vellinor {
namespace {

constexpr int drawsPerCode = 1000;
constexpr size_t fullStock = 32;

} // namespace

ShareCodes::ShareCodes(Database& database)
    : database(database), stocker([this](const std::stop_token& stop) { stockUp(stop); })
{}

std::string ShareCodes::next()
{
    {
        const std::scoped_lock lock(turn);
        isWanted = true;
        if (!stock.empty()) {
            std::string code = std::move(stock.front());
            stock.pop_front();
            wanted.notify_one();
            return code;
        }
    }
    wanted.notify_one();
    return claimed();
}

// A bank can lie under a code that another service gave out.
std::string ShareCodes::claimed()
{
    constexpr auto claim = "INSERT OR IGNORE INTO codes SELECT ?1 "
                           "WHERE NOT EXISTS (SELECT 1 FROM banks WHERE name = ?1 || '.json') RETURNING code";
    for (int draw = 0; draw < drawsPerCode; ++draw) {
        if (const auto code =
                database.run(claim, {QRandomGenerator::system()->bounded(10'000'000, 100'000'000)}))
            return *code;
    }
    throw std::runtime_error("the share codes are used up");
}

bool ShareCodes::isLow() const
{
    return isWanted && stock.size() < fullStock / 2;
}

// Claims codes until the stock is full, each time it runs low. A failure, as on a full disk, waits for
// the next code that is asked for.
void ShareCodes::stockUp(const std::stop_token& stop)
{
    std::unique_lock lock(turn);
    while (wanted.wait(lock, stop, [this] { return isLow(); })) {
        isWanted = false;
        while (stock.size() < fullStock && !stop.stop_requested() && putOneAside(lock)) {
        }
    }
}

bool ShareCodes::putOneAside(std::unique_lock<std::mutex>& lock)
{
    lock.unlock();
    try {
        std::string code = claimed();
        lock.lock();
        stock.push_back(std::move(code));
        return true;
    } catch (const std::runtime_error& failure) {
        qWarning("no share codes could be put aside: %s", failure.what());
        lock.lock();
        return false;
    }
}

} // namespace vellinor
