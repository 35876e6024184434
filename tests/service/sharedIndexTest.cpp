#include "service/sharedIndex.h"

#include "support/testing.h"

#include <QTemporaryFile>

#include <sys/mman.h>
#include <unistd.h>

namespace vellinor {
namespace {

// A page of a mapping that lies past the end of its file has no room either, and writing to it would end
// the process with SIGBUS as surely as a full disk does.
TEST(SharedIndexTest, APageWithoutRoomIsFoundBeforeAnythingIsWrittenToIt)
{
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    QTemporaryFile file;
    ASSERT_TRUE(file.open() && file.resize(static_cast<qint64>(page)));
    void* mapping = mmap(nullptr, 3 * page, PROT_READ | PROT_WRITE, MAP_SHARED, file.handle(), 0);
    ASSERT_NE(mapping, MAP_FAILED);
    EXPECT_TRUE(reserveMapped(mapping, page));
    EXPECT_FALSE(reserveMapped(static_cast<char*>(mapping) + page, 2 * page));
    EXPECT_FALSE(reserveMapped(mapping, 3 * page));
    static_cast<char*>(mapping)[page - 1] = 1; // as the first page has room
    munmap(mapping, 3 * page);
}

} // namespace
} // namespace vellinor
