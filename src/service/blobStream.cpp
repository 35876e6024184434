/*
 * Reads one database value in pieces, opening a connection and a blob handle at the first read and
 * again at the first one after they were let go. The Database tracks a stream from construction to
 * destruction and may let it go from another thread, so turn guards the handle, the connection and
 * the opening time.
 */
#include "service/blobStream.h"

#include "service/database.h"

#include <sqlite3.h>

namespace vellinor {

BlobStream::BlobStream(Database& database, Place place)
    : database(database), place(place), connection(nullptr, sqlite3_close)
{
    database.keepTrackOf(this);
}

BlobStream::~BlobStream()
{
    // Untracked first, so that the database cannot call letGo on a stream that is being destroyed.
    database.loseTrackOf(this);
    release();
}

bool BlobStream::read(size_t offset, char* into, size_t count)
{
    const std::scoped_lock lock(turn);
    if (!blob && !open())
        return false;
    return offset + count <= place.size &&
           sqlite3_blob_read(blob, into, static_cast<int>(count), static_cast<int>(offset)) == SQLITE_OK;
}

void BlobStream::letGoIfOpenedBefore(Clock::time_point time)
{
    const std::scoped_lock lock(turn);
    if (blob && openedAt < time)
        release();
}

void BlobStream::letGo()
{
    const std::scoped_lock lock(turn);
    release();
}

// With its connection, so that a stream that waits for its client holds no file open.
void BlobStream::release()
{
    // sqlite3_close refuses a connection that still has an open blob handle, so the handle goes
    // first.
    sqlite3_blob_close(blob);
    blob = nullptr;
    connection.reset();
}

bool BlobStream::open()
{
    connection = database.connectionForStream();
    if (!connection)
        return false;
    openedAt = Clock::now();
    const bool isOpen = sqlite3_blob_open(connection.get(), "main", place.table, place.column, place.row, 0,
                                          &blob) == SQLITE_OK &&
                        static_cast<size_t>(sqlite3_blob_bytes(blob)) == place.size;
    if (!isOpen)
        release();
    return isOpen;
}

} // namespace vellinor
