// What the service keeps: the share codes it has handed out, the shared banks and the backups.
#pragma once

#include "service/database.h"
#include "service/shareCodes.h"

namespace vellinor {

// A stored file, to be read in pieces.
struct StoredFile {
    const char* table;
    std::int64_t row;
    size_t size;
};

// Safe for any number of threads. Failures throw std::runtime_error.
class Archive {
public:
    // Writes only when the tables are missing, so that it opens on a full disk.
    explicit Archive(const std::string& directory);

    // Eight random digits that no one holds; see ShareCodes.
    std::string newShareCode();
    void reclaimUnusedShareCodes();

    void storeBank(std::string_view name, std::string_view content);
    std::optional<StoredFile> bank(std::string_view name);

    // A backup's name is its owner's password, so only a slow, salted digest of it is kept. Each digest
    // takes some 30 ms of a processor and 19 MiB, so the caller decides how many may be made at once.
    void storeBackup(std::string_view name, std::string_view content);
    std::optional<StoredFile> backup(std::string_view name);
    void deleteExpiredBackups();

    // Leaves no log beside the database; nothing is read or stored after it.
    void closeForGood();

    // The file in pieces, read apart from those who write. A piece is not read when the file has been
    // replaced by one of another size or removed since it was found.
    std::unique_ptr<BlobStream> stream(const StoredFile& file);
    void letGoOfOldStreams();

private:
    std::optional<StoredFile> liveBackup(std::string_view digest);
    std::optional<StoredFile> fileAt(const char* table, const std::optional<std::string>& row);
    void moveBackup(std::string_view from, std::string_view to);
    void forgetDeleted();
    std::optional<std::string> salt();
    std::optional<std::string> storedSalt();
    std::optional<std::string> madeSalt();

    Database database;
    ShareCodes shareCodes{database};
    std::mutex saltTurn;
    std::optional<std::string> saltText;
};

} // namespace vellinor
