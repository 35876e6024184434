/*
 * Defines the C library's calls for writing, syncing, linking, renaming and unlinking in the
 * program itself, so that they arrive here first. passOn() asks the thread's current DiskWatch
 * whether a call fails, and otherwise hands it to the next definition that dlsym() finds. Without
 * a watch on the calling thread, calls pass through unchanged.
 */
#include "endurance/diskWatch.h"

#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vellinor {
namespace {

// A function of the C library can be handed no context.
thread_local DiskWatch* currentWatch = nullptr;

template <typename... Arguments>
auto passOn(auto(*function)(Arguments...), const char* name, bool isWatched, Arguments... arguments)
{
    // The order matters: failsNextCall() also counts, so it may be reached only for a watched
    // call. A failing call never gets to the library and looks like an I/O error.
    if (isWatched && currentWatch && currentWatch->failsNextCall()) {
        errno = EIO;
        return decltype(function(arguments...)){-1};
    }
    return reinterpret_cast<decltype(function)>(dlsym(RTLD_NEXT, name))(arguments...);
}

// The event loop is woken by writes too.
bool isStoredFile(int descriptor)
{
    struct stat file {};
    return fstat(descriptor, &file) == 0 && S_ISREG(file.st_mode);
}

bool isDirectory(int descriptor)
{
    struct stat file {};
    return fstat(descriptor, &file) == 0 && S_ISDIR(file.st_mode);
}

void noteSync(int descriptor)
{
    if (currentWatch && isDirectory(descriptor))
        currentWatch->noteDirectorySync();
}

} // namespace

// One watch at a time for each thread: the destructor clears the pointer without restoring an
// earlier one.
DiskWatch::DiskWatch(std::function<bool(int)> fails) : fails(std::move(fails))
{
    currentWatch = this;
}

DiskWatch::~DiskWatch()
{
    currentWatch = nullptr;
}

} // namespace vellinor

// A program's own definitions come before the library's, for Qt too.

ssize_t write(int descriptor, const void* bytes, size_t count)
{
    return vellinor::passOn(write, "write", vellinor::isStoredFile(descriptor), descriptor, bytes, count);
}

int fdatasync(int descriptor)
{
    return vellinor::passOn(fdatasync, "fdatasync", true, descriptor);
}

int fsync(int descriptor)
{
    // Noted before the call is made, so a directory sync that is made to fail counts too.
    vellinor::noteSync(descriptor);
    return vellinor::passOn(fsync, "fsync", true, descriptor);
}

int linkat(int fromDirectory, const char* from, int toDirectory, const char* to, int flags) noexcept
{
    return vellinor::passOn(linkat, "linkat", true, fromDirectory, from, toDirectory, to, flags);
}

int rename(const char* from, const char* to) noexcept
{
    return vellinor::passOn(rename, "rename", true, from, to);
}

int unlink(const char* path) noexcept
{
    return vellinor::passOn(unlink, "unlink", true, path);
}
