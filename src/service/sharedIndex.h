// SQLite keeps the index of its log in a file that it maps into memory, and writes it through the mapping.
// A page of that file that has no room on the disk ends the service with SIGBUS at the first write, as
// when the disk is full and its blocks are smaller than a page: SQLite grows the file by one byte per
// page, which leaves the rest of the page without a block.
#pragma once

#include <cstddef>

namespace vellinor {

// The name of a file system for SQLite that is the system's own, except that each piece of the index is
// given its room on the disk as it is mapped. A piece that finds none is refused to a connection that
// writes, and left to one that only reads, which SQLite then treats as it treats an index it cannot write.
const char* guardedFileSystem();

// Gives every page of the mapping its room, without writing to it; false when one finds none.
bool reserveMapped(volatile void* start, size_t size);

} // namespace vellinor
