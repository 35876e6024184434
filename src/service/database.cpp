#include "service/database.h"

#include <QByteArray>
#include <QDebug>
#include <sqlite3.h>

#include <stdexcept>

namespace vellinor {
namespace {

constexpr int busyTimeoutMs = 10'000;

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
        if (character == '%' || character == '?' || character == '#')
            uri += "%" + QByteArray(1, character).toHex().toStdString();
        else
            uri += character;
    }
    return uri;
}

int bindValue(sqlite3_stmt* statement, int position, const Database::Value& value)
{
    if (const auto* text = std::get_if<std::string_view>(&value))
        return sqlite3_bind_text64(statement, position, text->data(), text->size(), nullptr, SQLITE_UTF8);
    return sqlite3_bind_int64(statement, position, std::get<std::int64_t>(value));
}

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
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
    return {bytes, bytes + sqlite3_column_bytes(statement, 0)};
}

} // namespace

Database::Database(const std::string& path) : path(path), connection(nullptr, sqlite3_close)
{
    try {
        connection = openForWriting();
    } catch (const std::runtime_error& failure) {
        try {
            connection = openForReading();
        } catch (const std::runtime_error&) {
            throw failure;
        }
        isOnlyRead = true;
        qWarning("the data is only read until there is room: %s", failure.what());
    }
}

Database::Connection Database::openForWriting() const
{
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    Connection writing(opened, sqlite3_close);
    require(opened, result == SQLITE_OK);
    sqlite3_busy_timeout(opened, busyTimeoutMs);
    step(opened, "PRAGMA journal_mode = WAL", {});
    step(opened, "PRAGMA synchronous = FULL", {});
    step(opened, "PRAGMA secure_delete = ON", {});
    step(opened, "SELECT count(*) FROM sqlite_schema", {}); // which needs the index of the log
    return writing;
}

// Immutable, so that nothing is made beside it: a clean stop leaves no log.
Database::Connection Database::openForReading() const
{
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2((uriOf(path) + "?immutable=1").c_str(), &opened,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    Connection reading(opened, sqlite3_close);
    require(opened, result == SQLITE_OK);
    step(opened, "SELECT count(*) FROM sqlite_schema", {});
    return reading;
}

std::optional<std::string> Database::run(const char* sql, std::initializer_list<Value> values)
{
    const std::scoped_lock lock(turn);
    if (isOnlyRead && !isReading(connection.get(), sql)) {
        try {
            connection = openForWriting();
            isOnlyRead = false;
        } catch (const std::runtime_error&) { // Then the statement fails as it writes, or writes nothing.
        }
    }
    return step(connection.get(), sql, values);
}

void Database::closeForGood()
{
    turn.lock(); // and never unlocked
    connection.reset();
}

std::optional<std::string> Database::step(sqlite3* connection, const char* sql,
                                          std::initializer_list<Value> values)
{
    sqlite3_stmt* statement = nullptr;
    require(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    for (int position = 1; const Value& value : values)
        require(connection, bindValue(statement, position++, value) == SQLITE_OK);

    std::optional<std::string> result;
    int state = sqlite3_step(statement);
    if (state == SQLITE_ROW)
        result = firstColumn(statement);
    while (state == SQLITE_ROW)
        state = sqlite3_step(statement);
    require(connection, state == SQLITE_DONE);
    return result;
}

} // namespace vellinor
