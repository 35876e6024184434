// Taking a file from an upload request as its body streams in, or refusing it.
#pragma once

#include "service/doorkeeper.h"

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct MHD_Connection;
struct MHD_PostProcessor;

namespace vellinor {

inline constexpr size_t largestUploadedFile = size_t{8} << 20;

// Up to here a body refused for its content is still read to its end: a client that is cut off while it
// sends may never see the reply.
inline constexpr size_t largestRequestBody = 2 * largestUploadedFile;

inline constexpr auto fileNamePattern = R"([A-Za-z0-9_-]{1,200}\.json)";

// The bytes of files that the uploads under way may hold together, and those of one address. An upload
// that finds no room is answered 503, for its client to send again. The last of the room is a reserve of
// which an address takes only a little, so that those who hold the rest cannot keep it from others.
struct RoomReserve {
    size_t size;
    size_t perAddress;
};

class UploadRoom {
public:
    UploadRoom(size_t size, size_t sizePerAddress, RoomReserve reserve)
        : left(size), perAddress(sizePerAddress), reserve(reserve)
    {}

    bool take(size_t size, const std::string& address);
    void give(size_t size, const std::string& address);

    // The address takes no room until then, as one of its uploads came too slowly and was dropped: else
    // it could hold its room again at once.
    void bar(const std::string& address, std::chrono::steady_clock::time_point until);

private:
    bool isBarred(const std::string& address);

    std::mutex turn;
    size_t left;
    size_t perAddress;
    RoomReserve reserve;
    std::map<std::string, size_t> heldByAddress;
    std::map<std::string, std::chrono::steady_clock::time_point> barredUntil;
};

struct Upload {
    std::string name;
    std::string content;
    int refusal = 0; // the status to answer with; 0 when the file is to be stored
};

// Keeps the file of the form and counts the rest. The file's bytes stay in the room until it goes.
class UploadReceiver {
public:
    UploadReceiver(MHD_Connection* connection, UploadRoom& room, Visit& visit);
    UploadReceiver(const UploadReceiver&) = delete;
    UploadReceiver& operator=(const UploadReceiver&) = delete;
    ~UploadReceiver();

    // False once the body is longer than any that is read to its end.
    bool receive(const char* bytes, size_t count);

    // Once the body has ended: the file with its name, or why it is refused; the JSON is not checked here.
    Upload& finish();

private:
    struct Part;
    void beginPart(std::string_view field, std::string_view fileName);
    void keep(const char* bytes, size_t count);
    void forget();

    UploadRoom& room;
    Visit& visit;
    MHD_PostProcessor* processor = nullptr;
    std::string partField;
    std::string partFileName;
    size_t partBytes = 0;
    size_t expectedSize = 0;
    size_t bodySize = 0;
    size_t fileSize = 0;
    size_t held = 0;
    int fileCount = 0;
    bool isInFile = false;
    bool isBroken = false;
    bool hasNoRoom = false;
    bool isFinished = false;
    Upload upload;
};

} // namespace vellinor
