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
    return value ? std::strtoull(value, nullptr, 10) : largestUploadedFile;
}

bool isFileName(const std::string& name)
{
    static const std::regex pattern(fileNamePattern);
    return std::regex_match(name, pattern);
}

} // namespace

bool UploadRoom::take(size_t size)
{
    size_t free = left.load();
    while (free >= size) {
        if (left.compare_exchange_weak(free, free - size))
            return true;
    }
    return false;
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
        const bool isAnnounced = self.partBytes == 0 && field == self.partField && name == self.partFileName;
        if (offset == 0 && !isAnnounced)
            self.beginPart(field, name);
        self.partBytes += count;
        if (self.isInFile)
            self.keep(bytes, count);
        return MHD_YES;
    }
};

UploadReceiver::UploadReceiver(MHD_Connection* connection, UploadRoom& room) : room(room)
{
    expectedSize = std::min(contentLengthOf(connection), largestUploadedFile);
    processor = MHD_create_post_processor(connection, processorBuffer, Part::take, this);
    isBroken = processor == nullptr;
}

UploadReceiver::~UploadReceiver()
{
    if (processor)
        MHD_destroy_post_processor(processor);
    room.give(held);
}

bool UploadReceiver::receive(const char* bytes, size_t count)
{
    bodySize += count;
    if (!isBroken && bodySize <= largestRequestBody)
        isBroken = MHD_post_process(processor, bytes, count) != MHD_YES;
    return bodySize <= largestRequestBody;
}

Upload& UploadReceiver::finish()
{
    if (isFinished)
        return upload;
    isFinished = true;
    const bool isWhole = processor && MHD_destroy_post_processor(processor) == MHD_YES;
    processor = nullptr;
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
    if (!room.take(count)) {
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
    std::string().swap(upload.content);
    room.give(held);
    held = 0;
}

} // namespace vellinor
