// One text or blob of a row, read in pieces through a handle that stays open. SQLite finds a piece by
// walking the row from its start whenever a handle opens, so a handle opened for every piece made a
// download cost the square of its size; an open one finds each piece at the cost of the piece.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>

struct sqlite3;
struct sqlite3_blob;

namespace vellinor {

class Database;

class BlobStream {
public:
    using Clock = std::chrono::steady_clock;

    struct Place {
        const char* table;
        const char* column;
        std::int64_t row;
        size_t size;
    };

    BlobStream(Database& database, Place place);
    BlobStream(const BlobStream&) = delete;
    BlobStream& operator=(const BlobStream&) = delete;
    ~BlobStream();

    // False when the row is gone or has another size since it was found, or the piece is not all there.
    bool read(size_t offset, char* into, size_t count);

    // An open handle holds a view of the database on a connection of its own, which keeps the log from
    // being folded in while it lasts. So it is let go once it is old, and opened anew at the next piece.
    void letGoIfOpenedBefore(Clock::time_point time);
    void letGo();

private:
    bool open();
    void release();

    Database& database;
    Place place;
    std::mutex turn;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    sqlite3_blob* blob = nullptr;
    Clock::time_point openedAt;
};

} // namespace vellinor
