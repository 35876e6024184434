// A disk on which each sync of the documents is slow, as a worn phone's flash can be.
#pragma once

#include <QString>

namespace vellinor {

// While it lives, every sync of a file in the directory, or of the directory, takes 50 ms more.
class SlowDisk {
public:
    explicit SlowDisk(const QString& directory);
    SlowDisk(const SlowDisk&) = delete;
    ~SlowDisk();
};

} // namespace vellinor
