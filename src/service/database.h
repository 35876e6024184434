// An SQLite database that any thread may use, one statement at a time.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace vellinor {

// Every failure throws std::runtime_error, which says why and holds none of the values.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string_view>;

    explicit Database(const std::string& path);

    // Runs the statement to its end, so what it wrote is on the disk. Gives the first value it yields.
    std::optional<std::string> run(const char* sql, std::initializer_list<Value> values = {});

private:
    void require(bool hasSucceeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::mutex turn;
};

} // namespace vellinor
