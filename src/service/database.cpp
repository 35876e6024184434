/*
 * Runs SQL on an SQLite database through three kinds of connection: one for run and runForAll that
 * writes when it can, one that only reads for read and sizeOf, and one for each open stream. The
 * first two have a mutex each, so a long write does not hold up a read. When opening for writing
 * fails, isOnlyRead is set, and it decides how files are opened for reading. Where several locks
 * are held, streamsTurn comes before turn and turn before readerTurn; a stream's own lock comes
 * after streamsTurn.
 */
#include "service/database.h"

#include "service/sharedIndex.h"

#include <QDebug>
#include <sqlite3.h>

#include <stdexcept>
#include <unistd.h>

namespace vellinor {
namespace {

constexpr int busyTimeoutMs = 10'000;
constexpr auto streamCachePages = "PRAGMA cache_size = 16";
constexpr std::chrono::seconds longestHeldStream(1);

// The exception copies the message, so it outlives the connection, which may be closed as the
// stack unwinds. A null connection means that sqlite3_open_v2 could not allocate one.
void require(sqlite3* connection, bool hasSucceeded)
{
    if (!hasSucceeded)
        throw std::runtime_error(connection ? sqlite3_errmsg(connection) : "out of memory");
}

// A file name as a URI names it.
std::string uriOf(const std::string& path)
{
    std::string uri = "file:";
    for (const char character : path) {
        // These would begin an escape, the query or the fragment of a URI. As '?' is 0x3f, a?b
        // becomes file:a%3fb.
        if (character == '%' || character == '?' || character == '#') {
            constexpr std::string_view digits = "0123456789abcdef";
            uri += '%';
            uri += digits[static_cast<unsigned char>(character) >> 4];
            uri += digits[static_cast<unsigned char>(character) & 15];
        } else {
            uri += character;
        }
    }
    return uri;
}

int bindValue(sqlite3_stmt* statement, int position, const Database::Value& value)
{
    // The null destructor is SQLITE_STATIC: the text is not copied and must stay in place until
    // the statement is finalized, which stepAll does before it returns.
    if (const auto* text = std::get_if<std::string_view>(&value))
        return sqlite3_bind_text64(statement, position, text->data(), text->size(), nullptr, SQLITE_UTF8);
    return sqlite3_bind_int64(statement, position, std::get<std::int64_t>(value));
}

// SQL that does not compile counts as writing, so runForAll tries to reopen first, and stepAll
// then throws the error if it remains.
bool isReading(sqlite3* connection, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    const bool isRead = statement && sqlite3_stmt_readonly(statement);
    sqlite3_finalize(statement);
    return isRead;
}

std::string firstColumn(sqlite3_stmt* statement)
{
    // SQLite turns a number into text here, so 42 gives "42"; NULL and an empty value both give an
    // empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
    return {bytes, bytes + sqlite3_column_bytes(statement, 0)};
}

} // namespace

Database::Database(const std::string& path)
    : path(path), connection(nullptr, sqlite3_close), reader(nullptr, sqlite3_close)
{
    try {
        connection = openForWriting();
    } catch (const std::runtime_error& failure) {
        // Set before openForReading, which picks its URI by it.
        isOnlyRead = true;
        try {
            connection = openForReading();
        } catch (const std::runtime_error&) {
            throw failure;
        }
        qWarning("the data is only read until there is room: %s", failure.what());
    }
}

// Opened once the tables are there, as a piece read never loads the schema anew.
sqlite3* Database::readerConnection()
{
    if (!reader)
        reader = openForReading();
    return reader.get();
}

Database::Connection Database::openForWriting() const
{
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                       guardedFileSystem());
    // Owned before the check, as SQLite usually hands out a connection even when opening fails,
    // and it must still be closed.
    Connection writing(opened, sqlite3_close);
    require(opened, result == SQLITE_OK);
    sqlite3_busy_timeout(opened, busyTimeoutMs);
    step(opened, "PRAGMA journal_mode = WAL", {});
    step(opened, "PRAGMA synchronous = FULL", {});
    step(opened, "PRAGMA secure_delete = ON", {});
    step(opened, "SELECT count(*) FROM sqlite_schema", {}); // which needs the index of the log
    return writing;
}

// Beside a connection that writes, it reads what that one has committed. Without one, it is immutable, so
// that nothing is made beside the database: a clean stop leaves no log. A log that a kill left is read as
// it lies, as it holds what was stored last.
bool Database::hasLog() const
{
    return access((path + "-wal").c_str(), F_OK) == 0;
}

Database::Connection Database::openForReading() const
{
    sqlite3* opened = nullptr;
    const std::string uri = uriOf(path) + (!isOnlyRead ? "?mode=ro"
                                           : hasLog()  ? "?mode=ro&readonly_shm=1"
                                                       : "?immutable=1");
    const int result =
        sqlite3_open_v2(uri.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, guardedFileSystem());
    Connection reading(opened, sqlite3_close);
    require(opened, result == SQLITE_OK);
    // Opening alone does not read the schema, so a first query makes a database that cannot be
    // read fail here.
    step(opened, "SELECT count(*) FROM sqlite_schema", {});
    return reading;
}

std::optional<std::string> Database::run(const char* sql, std::initializer_list<Value> values)
{
    std::vector<std::string> rows = runForAll(sql, values);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

// The connections that only read are closed first, as they may share an index of the log that cannot be
// written, which a new connection would share too. Then the statement fails as it writes, or writes nothing.
void Database::tryToWrite()
{
    // The caller already holds turn, which guards connection; readerTurn guards reader, which
    // readerConnection opens again when it is next needed.
    const std::scoped_lock readerLock(readerTurn);
    reader.reset();
    connection.reset();
    try {
        connection = openForWriting();
        isOnlyRead = false;
    } catch (const std::runtime_error&) {
        connection = openForReading();
    }
}

std::optional<std::string> Database::read(const char* sql, std::initializer_list<Value> values)
{
    const std::scoped_lock lock(readerTurn);
    return step(readerConnection(), sql, values);
}

// The streams first, as the last connection to close is the one that removes the log.
void Database::closeForGood()
{
    // Set before the streams are let go, or the next piece read could open a connection again.
    isClosedForGood = true;
    streamsTurn.lock(); // and never unlocked, like the others
    for (BlobStream* stream : streams)
        stream->letGo();
    turn.lock();
    readerTurn.lock();
    reader.reset();
    // The writer goes last, as a connection that only reads cannot fold in the log.
    connection.reset();
}

std::optional<size_t> Database::sizeOf(const char* table, const char* column, std::int64_t row)
{
    const std::scoped_lock lock(readerTurn);
    sqlite3_blob* blob = nullptr;
    // This fails for a missing row and also for a value that is neither text nor blob, such as
    // NULL; both give nothing.
    if (sqlite3_blob_open(readerConnection(), "main", table, column, row, 0, &blob) != SQLITE_OK) {
        sqlite3_blob_close(blob);
        return std::nullopt;
    }
    const int size = sqlite3_blob_bytes(blob);
    sqlite3_blob_close(blob);
    return size;
}

std::unique_ptr<BlobStream> Database::stream(const BlobStream::Place& place)
{
    return std::make_unique<BlobStream>(*this, place);
}

void Database::letGoOfOldStreams()
{
    // Age counts from the opening, not from the last piece: a handle opened 1.2 s ago goes even if
    // pieces are still being read, one opened 0.4 s ago stays.
    const auto oldest = BlobStream::Clock::now() - longestHeldStream;
    const std::scoped_lock lock(streamsTurn);
    for (BlobStream* stream : streams)
        stream->letGoIfOpenedBefore(oldest);
}

Database::Connection Database::connectionForStream() const
{
    if (isClosedForGood)
        return {nullptr, sqlite3_close};
    // A failure becomes an empty connection, so that BlobStream::read returns false instead of
    // throwing.
    try {
        Connection opened = openForReading();
        sqlite3_db_config(opened.get(), SQLITE_DBCONFIG_LOOKASIDE, nullptr, 0, 0);
        step(opened.get(), streamCachePages, {});
        return opened;
    } catch (const std::runtime_error& failure) {
        qWarning("a file cannot be read: %s", failure.what());
        return {nullptr, sqlite3_close};
    }
}

void Database::keepTrackOf(BlobStream* stream)
{
    const std::scoped_lock lock(streamsTurn);
    streams.insert(stream);
}

// The set holds bare pointers, so a stream being destroyed waits here until no loop over the
// streams can still reach it.
void Database::loseTrackOf(BlobStream* stream)
{
    const std::scoped_lock lock(streamsTurn);
    streams.erase(stream);
}

std::optional<std::string> Database::step(sqlite3* connection, const char* sql,
                                          std::initializer_list<Value> values)
{
    std::vector<std::string> rows = stepAll(connection, sql, values);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

std::vector<std::string> Database::stepAll(sqlite3* connection, const char* sql,
                                           std::initializer_list<Value> values)
{
    sqlite3_stmt* statement = nullptr;
    require(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    for (int position = 1; const Value& value : values)
        require(connection, bindValue(statement, position++, value) == SQLITE_OK);

    std::vector<std::string> rows;
    int state = SQLITE_ROW;
    while ((state = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(firstColumn(statement));
    // The loop also ends on an error; the rows gathered so far are then discarded and the error is
    // thrown.
    require(connection, state == SQLITE_DONE);
    return rows;
}

std::vector<std::string> Database::runForAll(const char* sql, std::initializer_list<Value> values)
{
    const std::scoped_lock lock(turn);
    // Checked under turn, as tryToWrite replaces the connection that the statement then runs on.
    if (isOnlyRead && !isReading(connection.get(), sql))
        tryToWrite();
    return stepAll(connection.get(), sql, values);
}

} // namespace vellinor
