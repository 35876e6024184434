#include "service/sharedIndex.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdint>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>

namespace vellinor {
namespace {

// What the system's own file system does, and copies of its file methods with the mapping guarded: for
// files that are only read, and for those that are written.
struct Guard {
    sqlite3_vfs fileSystem;
    int (*openFile)(sqlite3_vfs*, sqlite3_filename, sqlite3_file*, int, int*);
    std::once_flag isCopied;
    const sqlite3_io_methods* systemMethods = nullptr;
    sqlite3_io_methods readMethods;
    sqlite3_io_methods writeMethods;
};

Guard& guard()
{
    static Guard theGuard;
    return theGuard;
}

// SQLite would keep and use the mapping, failure or not, so none is given. A connection that only reads is
// told that the index cannot be written, and then reads the log into memory of its own.
int mapIndex(sqlite3_file* file, int piece, int size, int mayGrow, void volatile** mapped, int refusal)
{
    const int result = guard().systemMethods->xShmMap(file, piece, size, mayGrow, mapped);
    if (result != SQLITE_OK || !*mapped || reserveMapped(*mapped, static_cast<size_t>(size)))
        return result;
    *mapped = nullptr;
    return refusal;
}

int mapIndexToRead(sqlite3_file* file, int piece, int size, int mayGrow, void volatile** mapped)
{
    return mapIndex(file, piece, size, mayGrow, mapped, SQLITE_READONLY);
}

int mapIndexToWrite(sqlite3_file* file, int piece, int size, int mayGrow, void volatile** mapped)
{
    return mapIndex(file, piece, size, mayGrow, mapped, SQLITE_IOERR_SHMSIZE);
}

// The methods are copied from those of the first database file, and any file with other methods keeps
// them.
int openFile(sqlite3_vfs* fileSystem, sqlite3_filename name, sqlite3_file* file, int flags, int* flagsOut)
{
    Guard& theGuard = guard();
    const int result = theGuard.openFile(fileSystem, name, file, flags, flagsOut);
    if (result != SQLITE_OK || !file->pMethods || (flags & SQLITE_OPEN_MAIN_DB) == 0)
        return result;
    std::call_once(theGuard.isCopied, [&] {
        theGuard.systemMethods = file->pMethods;
        theGuard.readMethods = *file->pMethods;
        theGuard.readMethods.xShmMap = mapIndexToRead;
        theGuard.writeMethods = *file->pMethods;
        theGuard.writeMethods.xShmMap = mapIndexToWrite;
    });
    if (file->pMethods == theGuard.systemMethods && theGuard.systemMethods->iVersion >= 2)
        file->pMethods = (flags & SQLITE_OPEN_READONLY) ? &theGuard.readMethods : &theGuard.writeMethods;
    return result;
}

void registerGuard()
{
    Guard& theGuard = guard();
    const sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    theGuard.fileSystem = *system;
    theGuard.fileSystem.zName = "vellinor-guarded";
    theGuard.openFile = system->xOpen;
    theGuard.fileSystem.xOpen = openFile;
    sqlite3_vfs_register(&theGuard.fileSystem, 0);
}

} // namespace

bool reserveMapped(volatile void* start, size_t size)
{
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t first = address & ~(pageSize - 1);
    return madvise(reinterpret_cast<void*>(first), address + size - first, MADV_POPULATE_WRITE) == 0 ||
           errno != EFAULT;
}

const char* guardedFileSystem()
{
    static std::once_flag registered;
    std::call_once(registered, registerGuard);
    return guard().fileSystem.zName;
}

} // namespace vellinor
