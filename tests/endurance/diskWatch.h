// Stands between the app and the calls of the C library by which a save changes the disk.
#pragma once

#include <functional>

namespace vellinor {

// While it lives, `fails` is asked before each such call of this thread. Calls count from 1.
class DiskWatch {
public:
    explicit DiskWatch(std::function<bool(int call)> fails = [](int) { return false; });
    DiskWatch(const DiskWatch&) = delete;
    ~DiskWatch();

    int callCount() const { return calls; }
    bool failsNextCall() { return fails(++calls); }

    // Of the syncs, those of a directory.
    int directorySyncCount() const { return directorySyncs; }
    void noteDirectorySync() { ++directorySyncs; }

private:
    std::function<bool(int)> fails;
    int calls = 0;
    int directorySyncs = 0;
};

} // namespace vellinor
