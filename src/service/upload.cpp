/*
 * Gathers one file from a form while its body streams in, and counts its bytes against a room that
 * all uploads share. Each piece given to receive goes through the library's post processor, which
 * calls back into beginPart and keep. Trouble on the way mostly sets flags, and finish turns them
 * into one status, so that the body can be read on and the client gets its reply. The room has a
 * mutex of its own; a receiver has none, so its calls must follow one another.
 */
#include "service/upload.h"

#include "service/httpStatus.h"

#include <microhttpd.h>
#include <regex>
#include <sys/socket.h>

namespace vellinor {
namespace {

// Enough for the headers of a part, which is all that the processor gathers.
constexpr size_t processorBuffer = 8 * 1024;

size_t contentLengthOf(MHD_Connection* connection)
{
    const char* value =
        MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    // Without the header, as in a chunked body, the largest file is assumed.
    return value ? std::strtoull(value, nullptr, 10) : largestUploadedFile;
}

bool isFileName(const std::string& name)
{
    static const std::regex pattern(fileNamePattern);
    return std::regex_match(name, pattern);
}

} // namespace

bool UploadRoom::take(size_t size, const std::string& address)
{
    const std::scoped_lock lock(turn);
    // Room is asked for piece by piece, so a bar also stops uploads already under way.
    if (isBarred(address))
        return false;
    size_t& held = heldByAddress[address];
    // The first test keeps the unsigned subtraction from wrapping. With a reserve of 64 MiB and 65
    // MiB left, taking 2 MiB would leave 63, so the address may then hold no more than the
    // reserve's share, counting all it holds.
    const bool isFromReserve = size > left || left - size < reserve.size;
    if (size > left || held + size > perAddress || (isFromReserve && held + size > reserve.perAddress)) {
        // The lookup above made an entry for an address that holds nothing; it must not stay.
        if (held == 0)
            heldByAddress.erase(address);
        return false;
    }
    left -= size;
    held += size;
    return true;
}

void UploadRoom::bar(const std::string& address, std::chrono::steady_clock::time_point until)
{
    const std::scoped_lock lock(turn);
    barredUntil[address] = until;
}

// Past its time, a bar is forgotten at the next look.
bool UploadRoom::isBarred(const std::string& address)
{
    const auto found = barredUntil.find(address);
    if (found == barredUntil.end())
        return false;
    if (found->second > std::chrono::steady_clock::now())
        return true;
    barredUntil.erase(found);
    return false;
}

void UploadRoom::give(size_t size, const std::string& address)
{
    if (size == 0)
        return;
    const std::scoped_lock lock(turn);
    left += size;
    size_t& held = heldByAddress[address];
    held -= size;
    if (held == 0)
        heldByAddress.erase(address);
}

// Hands the parts from the processor to the receiver. A new part begins at offset 0, but when a read
// ends just past the headers of a part, the processor announces it with no bytes and then gives the
// first bytes at offset 0 again.
struct UploadReceiver::Part {
    static MHD_Result take(void* receiver, MHD_ValueKind, const char* field, const char* fileName,
                           const char*, const char*, const char* bytes, uint64_t offset, size_t count)
    {
        auto& self = *static_cast<UploadReceiver*>(receiver);
        const std::string_view name = fileName ? fileName : "";
        // An announcement leaves partBytes at 0, so the same names at offset 0 continue that part.
        // Counted anew, the file would be a second one, which finish refuses.
        const bool isAnnounced = self.partBytes == 0 && field == self.partField && name == self.partFileName;
        if (offset == 0 && !isAnnounced)
            self.beginPart(field, name);
        self.partBytes += count;
        if (self.isInFile)
            self.keep(bytes, count);
        return MHD_YES;
    }

    // No exception passes back into the library: a file that cannot be held is one that finds no room.
    static MHD_Result takeSafely(void* receiver, MHD_ValueKind kind, const char* field, const char* fileName,
                                 const char* type, const char* coding, const char* bytes, uint64_t offset,
                                 size_t count)
    {
        try {
            return take(receiver, kind, field, fileName, type, coding, bytes, offset, count);
        } catch (const std::exception&) {
            auto& self = *static_cast<UploadReceiver*>(receiver);
            self.hasNoRoom = true;
            self.forget();
            // The rest of the body is still read, and finish answers 503.
            return MHD_YES;
        }
    }
};

UploadReceiver::UploadReceiver(MHD_Connection* connection, UploadRoom& room, Visit& visit)
    : room(room), visit(visit)
{
    expectedSize = std::min(contentLengthOf(connection), largestUploadedFile);
    processor = MHD_create_post_processor(connection, processorBuffer, Part::takeSafely, this);
    isBroken = processor == nullptr;
}

UploadReceiver::~UploadReceiver()
{
    if (processor)
        MHD_destroy_post_processor(processor);
    room.give(held, visit.address());
}

bool UploadReceiver::receive(const char* bytes, size_t count)
{
    bodySize += count;
    // A broken body is no longer parsed, only counted, until it ends or passes the limit.
    if (!isBroken && bodySize <= largestRequestBody)
        isBroken = MHD_post_process(processor, bytes, count) != MHD_YES;
    return bodySize <= largestRequestBody;
}

Upload& UploadReceiver::finish()
{
    // Asked once before the work is posted and again by the work itself; the processor may be
    // destroyed only once.
    if (isFinished)
        return upload;
    isFinished = true;
    const bool isWhole = processor && MHD_destroy_post_processor(processor) == MHD_YES;
    processor = nullptr;
    // The first refusal stands. As keep goes on counting after the room has run out, a file that
    // is also too large is answered 413, which spares the client a useless retry.
    if (upload.refusal == 0 && fileSize > largestUploadedFile)
        upload.refusal = httpStatus::contentTooLarge;
    if (upload.refusal == 0 && hasNoRoom)
        upload.refusal = httpStatus::unavailable;
    if (upload.refusal == 0 && (isBroken || !isWhole || fileCount != 1 || !isFileName(upload.name)))
        upload.refusal = httpStatus::badRequest;
    return upload;
}

void UploadReceiver::beginPart(std::string_view field, std::string_view fileName)
{
    // The library does not announce the end of a part, so the next one's start marks it.
    if (isInFile)
        visit.fileArrived();
    partField = field;
    partFileName = fileName;
    partBytes = 0;
    isInFile = field == "myfile";
    if (isInFile) {
        upload.name = fileName;
        ++fileCount;
        fileSize = 0;
    }
}

void UploadReceiver::keep(const char* bytes, size_t count)
{
    fileSize += count;
    if (fileSize > largestUploadedFile || hasNoRoom || fileCount > 1)
        return forget();
    // Room is taken before the bytes are copied, so the content never outgrows what is counted.
    if (!room.take(count, visit.address())) {
        hasNoRoom = true;
        return forget();
    }
    held += count;
    if (upload.content.empty())
        upload.content.reserve(expectedSize); // Pages are taken only as they are written.
    upload.content.append(bytes, count);
}

void UploadReceiver::forget()
{
    // A swap frees the memory, where clear would keep the capacity. With held at 0 afterwards, the
    // destructor gives nothing back twice.
    std::string().swap(upload.content);
    room.give(held, visit.address());
    held = 0;
}

} // namespace vellinor
