// An SQLite database that any thread may use, one statement at a time.
#pragma once

#include "service/blobStream.h"

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace vellinor {

// Every failure throws std::runtime_error, which says why and holds none of the values.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string_view>;

    // A disk too full to open it for writing, as when the log and its index must be made anew, leaves it
    // open for reading as it lies; the first statement that writes tries to open it for writing again.
    explicit Database(const std::string& path);

    // Runs the statement to its end, so what it wrote is on the disk. Gives the first value it yields.
    std::optional<std::string> run(const char* sql, std::initializer_list<Value> values = {});
    // The same, giving the first value of every row.
    std::vector<std::string> runForAll(const char* sql, std::initializer_list<Value> values = {});

    // Runs a statement that only reads, through a connection of its own that no writer holds up.
    std::optional<std::string> read(const char* sql, std::initializer_list<Value> values = {});

    // Folds the log into the database and closes it, once no statement runs; none runs after it.
    void closeForGood();

    // The size of a text or blob in bytes, through a connection of its own that no writer holds up.
    std::optional<size_t> sizeOf(const char* table, const char* column, std::int64_t row);

    // Reads it in pieces, on a connection of its own; see BlobStream.
    std::unique_ptr<BlobStream> stream(const BlobStream::Place& place);
    // Lets go of what the streams have held open for a second; to be called a few times a second.
    void letGoOfOldStreams();

    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    // For a stream: one that only reads, with little memory of its own. None once closed for good or when
    // it cannot be opened.
    Connection connectionForStream() const;
    void keepTrackOf(BlobStream* stream);
    void loseTrackOf(BlobStream* stream);

private:
    Connection openForWriting() const;
    Connection openForReading() const;
    bool hasLog() const;
    void tryToWrite();
    sqlite3* readerConnection();
    static std::optional<std::string> step(sqlite3* connection, const char* sql,
                                           std::initializer_list<Value> values);
    static std::vector<std::string> stepAll(sqlite3* connection, const char* sql,
                                            std::initializer_list<Value> values);

    std::string path;
    Connection connection;
    std::atomic<bool> isOnlyRead = false;
    std::mutex turn;
    Connection reader; // only read, and opened again whenever the other one is
    std::mutex readerTurn;
    std::atomic<bool> isClosedForGood = false;
    std::mutex streamsTurn;
    std::set<BlobStream*> streams;
};

} // namespace vellinor
