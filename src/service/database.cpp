#include "service/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace vellinor {
namespace {

constexpr int busyTimeoutMs = 10'000;

sqlite3* open(const std::string& path)
{
    sqlite3* connection = nullptr;
    sqlite3_open(path.c_str(), &connection);
    return connection;
}

int bindValue(sqlite3_stmt* statement, int position, const Database::Value& value)
{
    if (const auto* text = std::get_if<std::string_view>(&value))
        return sqlite3_bind_text64(statement, position, text->data(), text->size(), nullptr, SQLITE_UTF8);
    return sqlite3_bind_int64(statement, position, std::get<std::int64_t>(value));
}

std::string firstColumn(sqlite3_stmt* statement)
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
    return {bytes, bytes + sqlite3_column_bytes(statement, 0)};
}

} // namespace

Database::Database(const std::string& path) : connection(open(path), sqlite3_close)
{
    require(sqlite3_errcode(connection.get()) == SQLITE_OK);
    sqlite3_busy_timeout(connection.get(), busyTimeoutMs);
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = FULL");
    run("PRAGMA secure_delete = ON");
}

std::optional<std::string> Database::run(const char* sql, std::initializer_list<Value> values)
{
    const std::scoped_lock lock(turn);
    sqlite3_stmt* statement = nullptr;
    require(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    for (int position = 1; const Value& value : values)
        require(bindValue(statement, position++, value) == SQLITE_OK);

    std::optional<std::string> result;
    int state = sqlite3_step(statement);
    if (state == SQLITE_ROW)
        result = firstColumn(statement);
    while (state == SQLITE_ROW)
        state = sqlite3_step(statement);
    require(state == SQLITE_DONE);
    return result;
}

void Database::require(bool hasSucceeded) const
{
    if (!hasSucceeded)
        throw std::runtime_error(sqlite3_errmsg(connection.get()));
}

} // namespace vellinor
