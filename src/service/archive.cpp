#include "service/archive.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>

#include <chrono>
#include <stdexcept>

namespace vellinor {
namespace {

constexpr std::chrono::seconds backupLifetime = std::chrono::days(180);
constexpr int drawsPerCode = 1000;

std::int64_t now()
{
    return QDateTime::currentSecsSinceEpoch();
}

std::int64_t oldestLiveUpload()
{
    return now() - backupLifetime.count();
}

std::string digestOf(std::string_view name)
{
    return QCryptographicHash::hash(QByteArrayView(name), QCryptographicHash::Sha256).toHex().toStdString();
}

} // namespace

Archive::Archive(const std::string& directory) : database(directory + "/service.db")
{
    database.run("CREATE TABLE IF NOT EXISTS codes (code INTEGER PRIMARY KEY)");
    database.run("CREATE TABLE IF NOT EXISTS banks (name TEXT PRIMARY KEY, content TEXT NOT NULL)");
    database.run("CREATE TABLE IF NOT EXISTS backups "
                 "(digest TEXT PRIMARY KEY, uploaded INTEGER NOT NULL, content TEXT NOT NULL)");
    deleteExpiredBackups();
}

std::string Archive::newShareCode()
{
    // A bank can lie under a code that another service gave out.
    constexpr auto claim = "INSERT OR IGNORE INTO codes SELECT ?1 "
                           "WHERE NOT EXISTS (SELECT 1 FROM banks WHERE name = ?1 || '.json') RETURNING code";
    for (int draw = 0; draw < drawsPerCode; ++draw) {
        if (const auto code =
                database.run(claim, {QRandomGenerator::system()->bounded(10'000'000, 100'000'000)}))
            return *code;
    }
    throw std::runtime_error("the share codes are used up");
}

void Archive::storeBank(std::string_view name, std::string_view content)
{
    database.run("REPLACE INTO banks VALUES (?, ?)", {name, content});
}

std::optional<std::string> Archive::bank(std::string_view name)
{
    return database.run("SELECT content FROM banks WHERE name = ?", {name});
}

void Archive::storeBackup(std::string_view name, std::string_view content)
{
    database.run("REPLACE INTO backups VALUES (?, ?, ?)", {digestOf(name), now(), content});
}

std::optional<std::string> Archive::backup(std::string_view name)
{
    return database.run("SELECT content FROM backups WHERE digest = ? AND uploaded >= ?",
                        {digestOf(name), oldestLiveUpload()});
}

void Archive::deleteExpiredBackups()
{
    database.run("DELETE FROM backups WHERE uploaded < ?", {oldestLiveUpload()});
    // Until the log is folded in, the files still hold what was deleted.
    database.run("PRAGMA wal_checkpoint(TRUNCATE)");
}

} // namespace vellinor
