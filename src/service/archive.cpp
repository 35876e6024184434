/*
 * Keeps question banks and backups in one SQLite database and hands out share codes. Banks are
 * found by name, backups by a digest of their name. A lookup returns only where the content lies
 * and how long it is; stream then reads it from there. Backups under the older, fast digest are
 * still found and are moved to the slow one when they are restored. The slow digest depends on one
 * stored salt, which is made on first need and kept in memory afterwards.
 */
#include "service/archive.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>

#include <argon2.h>
#include <array>
#include <chrono>

namespace vellinor {
namespace {

constexpr std::chrono::seconds backupLifetime = std::chrono::days(180);
// These costs and the salt are part of what the digest comes out as. Changing one of them would
// leave the backups already stored under slow digests impossible to find.
constexpr uint32_t digestPasses = 2;
constexpr uint32_t digestKibibytes = 19 * 1024;
constexpr int saltBytes = 16;

std::int64_t now()
{
    return QDateTime::currentSecsSinceEpoch();
}

// An upload exactly 180 days old still counts as live: lookups accept times from this moment on,
// and deletion takes those before it.
std::int64_t oldestLiveUpload()
{
    return now() - backupLifetime.count();
}

// How backups were found before their ids were stored as passwords are.
std::string fastDigestOf(std::string_view name)
{
    return QCryptographicHash::hash(QByteArrayView(name), QCryptographicHash::Sha256).toHex().toStdString();
}

// One salt serves all names, so the same name gives the same digest each time and can be looked up
// as a key. The work is slow on purpose, so callers compute it once per request.
std::string slowDigestOf(std::string_view name, const std::string& salt)
{
    std::array<unsigned char, 32> digest{};
    const int result = argon2id_hash_raw(digestPasses, digestKibibytes, 1, name.data(), name.size(),
                                         salt.data(), salt.size(), digest.data(), digest.size());
    if (result != ARGON2_OK)
        throw std::runtime_error(std::string("a backup digest failed: ") + argon2_error_message(result));
    return QByteArray(reinterpret_cast<const char*>(digest.data()), digest.size()).toHex().toStdString();
}

std::string newSalt()
{
    QByteArray bytes(saltBytes, Qt::Uninitialized);
    // Random numbers are filled in as 32-bit words, four for 16 bytes, so saltBytes has to stay a
    // multiple of 4. The salt is used as its text of 32 hex digits, not as the raw bytes.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), saltBytes / 4);
    return bytes.toHex().toStdString();
}

} // namespace

Archive::Archive(const std::string& directory) : database(directory + "/service.db")
{
    database.run("CREATE TABLE IF NOT EXISTS codes (code INTEGER PRIMARY KEY)");
    database.run("CREATE TABLE IF NOT EXISTS banks (name TEXT PRIMARY KEY, content TEXT NOT NULL)");
    database.run("CREATE TABLE IF NOT EXISTS backups "
                 "(digest TEXT PRIMARY KEY, uploaded INTEGER NOT NULL, content TEXT NOT NULL)");
}

std::string Archive::newShareCode()
{
    return shareCodes.next();
}

void Archive::reclaimUnusedShareCodes()
{
    shareCodes.reclaimUnused();
}

void Archive::storeBank(std::string_view name, std::string_view content)
{
    database.run("REPLACE INTO banks VALUES (?, ?)", {name, content});
}

std::optional<StoredFile> Archive::bank(std::string_view name)
{
    return fileAt("banks", database.read("SELECT rowid FROM banks WHERE name = ?", {name}));
}

// Storing under a name that exists replaces the content and renews the upload time. Without a salt
// it throws instead of falling back to the fast digest.
void Archive::storeBackup(std::string_view name, std::string_view content)
{
    const std::optional<std::string> salt = this->salt();
    if (!salt)
        throw std::runtime_error("the salt of backup ids cannot be made");
    database.run("REPLACE INTO backups VALUES (?, ?, ?)", {slowDigestOf(name, *salt), now(), content});
    // The old entry goes after the new one is in, so a failure between the two loses no backup.
    // RETURNING yields a value only if a row was deleted, which spares the checkpoint otherwise.
    if (database.run("DELETE FROM backups WHERE digest = ? RETURNING 1", {fastDigestOf(name)}))
        forgetDeleted();
}

std::optional<StoredFile> Archive::backup(std::string_view name)
{
    const std::optional<std::string> salt = this->salt();
    if (!salt) // Then no backup has been stored since the old digests, and none can be moved yet.
        return liveBackup(fastDigestOf(name));
    const std::string digest = slowDigestOf(name, *salt);
    if (auto content = liveBackup(digest))
        return content;
    auto content = liveBackup(fastDigestOf(name));
    // The move changes the digest but not the rowid, so the location found above still holds
    // afterwards.
    if (content)
        moveBackup(fastDigestOf(name), digest);
    return content;
}

void Archive::deleteExpiredBackups()
{
    // Looking first means that a round with nothing expired writes nothing and forces no
    // checkpoint.
    if (!database.run("SELECT 1 FROM backups WHERE uploaded < ? LIMIT 1", {oldestLiveUpload()}))
        return;
    database.run("DELETE FROM backups WHERE uploaded < ?", {oldestLiveUpload()});
    forgetDeleted();
}

void Archive::closeForGood()
{
    database.closeForGood();
}

// What is deleted is overwritten where it lies, but until the log is folded in and emptied, the files still
// hold the pages from before.
void Archive::forgetDeleted()
{
    database.run("PRAGMA wal_checkpoint(TRUNCATE)");
}

std::optional<StoredFile> Archive::liveBackup(std::string_view digest)
{
    // An expired backup counts as absent from the moment it expires, even if deleteExpiredBackups
    // hasn't run yet.
    return fileAt("backups", database.read("SELECT rowid FROM backups WHERE digest = ? AND uploaded >= ?",
                                           {digest, oldestLiveUpload()}));
}

std::optional<StoredFile> Archive::fileAt(const char* table, const std::optional<std::string>& row)
{
    if (!row)
        return std::nullopt;
    const std::int64_t number = std::stoll(*row);
    // If no size can be had for the row, the file is reported as not found.
    const std::optional<size_t> size = database.sizeOf(table, "content", number);
    if (!size)
        return std::nullopt;
    return StoredFile{.table = table, .row = number, .size = *size};
}

std::unique_ptr<BlobStream> Archive::stream(const StoredFile& file)
{
    return database.stream({.table = file.table, .column = "content", .row = file.row, .size = file.size});
}

void Archive::letGoOfOldStreams()
{
    database.letGoOfOldStreams();
}

// A later restore tries again.
void Archive::moveBackup(std::string_view from, std::string_view to)
{
    try {
        // The upload time is left alone, so moving a backup doesn't lengthen its life.
        database.run("UPDATE backups SET digest = ? WHERE digest = ?", {to, from});
        forgetDeleted();
    } catch (const std::runtime_error& failure) {
        // The failure goes no further, because the content has already been found under its old
        // digest and can still be restored.
        qWarning("a backup keeps its old digest for now: %s", failure.what());
    }
}

// Made when a backup first needs it, so that the service starts without writing. None while it cannot be
// made, as on a full disk; a later call tries again.
std::optional<std::string> Archive::salt()
{
    // The lock covers reading and making together, so two requests at once can't each make a salt.
    const std::scoped_lock lock(saltTurn);
    if (!saltText)
        saltText = storedSalt();
    if (!saltText)
        saltText = madeSalt();
    return saltText;
}

std::optional<std::string> Archive::storedSalt()
{
    // The table exists only once madeSalt has run, and selecting from a missing table would be an
    // error, so the schema is asked first.
    if (!database.run("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'secrets'"))
        return std::nullopt;
    return database.run("SELECT value FROM secrets WHERE name = 'salt'");
}

std::optional<std::string> Archive::madeSalt()
{
    try {
        database.run("CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
        // A plain INSERT, not REPLACE: if a salt is already stored, the primary key makes this
        // fail instead of overwriting it, which would cut off the backups filed under it.
        database.run("INSERT INTO secrets VALUES ('salt', ?)", {newSalt()});
        return storedSalt();
    } catch (const std::runtime_error& failure) {
        qWarning("the salt of backup ids cannot be made yet: %s", failure.what());
        return std::nullopt;
    }
}

} // namespace vellinor
