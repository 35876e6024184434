/*
 * Gives out eight-digit share codes, which are claimed in the database before they are handed
 * over. next takes one from a stock in memory that the stocker thread refills in batches, and
 * claims one itself when the stock is empty. The mutex turn guards the stock and isWanted, and is
 * let go during the stocker's writes. Codes claimed over a day ago that have no bank are freed
 * again by reclaimUnused.
 */
#include "service/shareCodes.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>

namespace vellinor {
namespace {

constexpr int drawsPerCode = 1000;
constexpr size_t fullStock = 32;

} // namespace

// The thread may run before the constructor ends, so stocker must be declared after the members
// that it uses.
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
    // Must come before the claim, as the trigger notes only the codes inserted once it exists.
    std::call_once(isNotingWhenGiven, [this] { noteWhenGiven(); });
    // Gives a row only when the code was inserted; one that is taken, or that names a bank, gives
    // none and another is drawn.
    constexpr auto claim = "INSERT OR IGNORE INTO codes SELECT ?1 "
                           "WHERE NOT EXISTS (SELECT 1 FROM banks WHERE name = ?1 || '.json') RETURNING code";
    for (int draw = 0; draw < drawsPerCode; ++draw) {
        if (const auto code =
                database.run(claim, {QRandomGenerator::system()->bounded(10'000'000, 100'000'000)}))
            return *code;
    }
    // Reached only when nearly all codes are taken: with 99 of 100 gone, 1000 draws still fail
    // just once in some 23,000 calls.
    throw std::runtime_error("the share codes are used up");
}

// Made with the first code, so that the service starts without writing. Codes given before it are kept.
void ShareCodes::noteWhenGiven()
{
    database.run("CREATE TABLE IF NOT EXISTS givenCodes (code INTEGER PRIMARY KEY, given INTEGER NOT NULL)");
    database.run("CREATE TRIGGER IF NOT EXISTS noteGiven AFTER INSERT ON codes "
                 "BEGIN INSERT OR REPLACE INTO givenCodes VALUES (NEW.code, unixepoch()); END");
}

void ShareCodes::reclaimUnused()
{
    const std::int64_t dayAgo =
        QDateTime::currentSecsSinceEpoch() - std::chrono::seconds(std::chrono::days(1)).count();
    // The table is missing until the first code is claimed. Looking first also spares a write when
    // nothing is old enough.
    if (!database.read("SELECT 1 FROM sqlite_schema WHERE name = 'givenCodes'") ||
        !database.read("SELECT 1 FROM givenCodes WHERE given < ? LIMIT 1", {dayAgo}))
        return;
    // The codes must go before their notes, which are what finds them. Codes with a bank stay and
    // lose only their note.
    database.run("DELETE FROM codes WHERE code IN (SELECT code FROM givenCodes WHERE given < ?) "
                 "AND NOT EXISTS (SELECT 1 FROM banks WHERE name = codes.code || '.json')",
                 {dayAgo});
    database.run("DELETE FROM givenCodes WHERE given < ?", {dayAgo});
}

std::vector<std::string> ShareCodes::claimedAtOnce()
{
    std::call_once(isNotingWhenGiven, [this] { noteWhenGiven(); });
    QJsonArray draws;
    for (size_t draw = 0; draw < fullStock; ++draw)
        draws.append(QRandomGenerator::system()->bounded(10'000'000, 100'000'000));
    const std::string text = QJsonDocument(draws).toJson(QJsonDocument::Compact).toStdString();
    // All draws travel as one JSON parameter that json_each turns into rows. Repeated or taken
    // draws drop out, so fewer than 32 may come back.
    return database.runForAll("INSERT OR IGNORE INTO codes SELECT value FROM json_each(?1) WHERE NOT EXISTS "
                              "(SELECT 1 FROM banks WHERE name = value || '.json') RETURNING code",
                              {text});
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
        // Cleared before filling, so that a request made while the lock is released sets it again
        // and isn't lost.
        isWanted = false;
        // Whole batches are added, so the stock can pass 32: 15 codes and a full batch make 47.
        while (stock.size() < fullStock && !stop.stop_requested() && putOneAside(lock)) {
        }
    }
}

// Many at once, in one write to the disk.
bool ShareCodes::putOneAside(std::unique_lock<std::mutex>& lock)
{
    // Lets next go on during the write. Both ways out take the lock again, as the caller reads the
    // stock next.
    lock.unlock();
    try {
        std::vector<std::string> codes = claimedAtOnce();
        lock.lock();
        std::ranges::move(codes, std::back_inserter(stock));
        // Moving the strings out leaves their number unchanged, so this still tells whether any
        // code was claimed; an empty batch ends the filling.
        return !codes.empty();
    } catch (const std::runtime_error& failure) {
        qWarning("no share codes could be put aside: %s", failure.what());
        lock.lock();
        return false;
    }
}

} // namespace vellinor
