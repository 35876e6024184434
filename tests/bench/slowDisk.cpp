/*
 * Adds a delay to syncs by defining fdatasync and fsync for the whole program. Each asks /proc
 * which path its descriptor has open, sleeps if that lies in the directory that SlowDisk has set,
 * then hands the call on to the C library and returns its result.
 */
#include "bench/slowDisk.h"

#include <QFile>

#include <chrono>
#include <dlfcn.h>
#include <thread>
#include <unistd.h>

namespace vellinor {
namespace {

// A function of the C library can be handed no context.
QByteArray slowDirectory;

void waitIfSlow(int descriptor)
{
    if (slowDirectory.isEmpty())
        return;
    char path[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(descriptor);
    const ssize_t length = readlink(link.constData(), path, sizeof path);
    // readlink adds no closing zero and returns -1 on failure, so the length is passed on and a
    // failure gives an empty path.
    const QByteArray target(path, length > 0 ? length : 0);
    // The added slash keeps a neighbour such as /a/docs2 from matching /a/docs.
    if (target == slowDirectory || target.startsWith(slowDirectory + '/'))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

template <typename Function>
Function next(const char* name)
{
    // RTLD_NEXT looks past this program's own definition; a plain call to fsync here would come
    // back to itself without end.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

SlowDisk::SlowDisk(const QString& directory)
{
    slowDirectory = QFile::encodeName(directory);
}

SlowDisk::~SlowDisk()
{
    slowDirectory.clear();
}

} // namespace vellinor

// A program's own definitions come before the library's.

int fdatasync(int descriptor)
{
    vellinor::waitIfSlow(descriptor);
    return vellinor::next<int (*)(int)>("fdatasync")(descriptor);
}

int fsync(int descriptor)
{
    vellinor::waitIfSlow(descriptor);
    return vellinor::next<int (*)(int)>("fsync")(descriptor);
}
