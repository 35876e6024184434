#include "service/webServer.h"

#include "service/clientAddress.h"
#include "service/correctionFeedFile.h"
#include "service/httpStatus.h"
#include "service/jsonCheck.h"
#include "service/listening.h"
#include "service/requestHead.h"

#include <QDebug>
#include <QFile>

#include <cstring>
#include <microhttpd.h>
#include <regex>
#include <thread>
#include <unistd.h>

namespace vellinor {
namespace {

constexpr std::string_view feedPath = "/apps/quiz/Tessavond/question.json";
constexpr std::string_view codePath = "/apps/quiz/count.php";
constexpr std::string_view bankUploadPath = "/apps/quiz/uploadQuiz.php";
constexpr std::string_view backupUploadPath = "/apps/quiz/uploadData.php";
constexpr std::string_view bankFolder = "/apps/quiz/uploadedQuiz/";
constexpr std::string_view backupFolder = "/apps/quiz/backup/";

constexpr auto jsonType = "application/json; charset=utf-8";

// Connections cost no thread of their own: a few threads serve them all, so that a new request waits for
// no more than a share of those under way. Each holds a socket, a copy of it and at most 32 KiB of its own.
// An idle connection costs little, so many are held: as many as 16 addresses or 80 networks of IPv6 may hold
// at once, where the limit of open files allows.
constexpr unsigned servingThreads = 4;
constexpr unsigned connectionLimit = 10'240;
constexpr size_t connectionMemory = 32 * 1024;

// An address is served 64 connections at once; the next 64 are answered 503, and more are closed at once.
constexpr int servedPerAddress = 64;
constexpr int heldPerAddress = 2 * servedPerAddress;

constexpr unsigned longestSilenceSeconds = 5;
constexpr size_t leastBodyBytesPerSecond = 8 * 1024;
constexpr auto secondsBeforeRetry = "10";

// Of the room, one address may hold an eighth, so that no one holds up the uploads of others. Of the last
// quarter, it may hold 4 MiB, which leaves room for the honest uploads of many beside a few that hold all
// they may.
constexpr size_t uploadRoomSize = size_t{256} << 20;
constexpr size_t uploadRoomPerAddress = uploadRoomSize / 8;
constexpr std::chrono::seconds barAfterSlowUpload(30);

// At most 1,000 share codes a second, split among the addresses that ask, each with as many in hand as it
// is served connections: the 90 million codes then last a day, in which those never used come back.
constexpr double shareCodesPerSecond = 1000;
constexpr double shareCodesInHand = servedPerAddress;

// An address may store 512 MiB in an hour, and the last GiB of the disk is kept for those that stored no
// more than 32 MiB in it.
constexpr StoreLimits storeLimits{.perHour = std::uint64_t{512} << 20,
                                  .little = std::uint64_t{32} << 20,
                                  .reserve = std::uint64_t{1} << 30};
constexpr RoomReserve roomReserve{.size = uploadRoomSize / 4, .perAddress = size_t{4} << 20};
constexpr int workerCount = 8;
constexpr size_t mostWaitingJobs = 1024;

// At most 8 digests of backup ids at once, of 19 MiB each. Each address waits in a line of its own, and
// the lines are served in turn, so that a flood from some addresses delays the others by a turn each.
constexpr int digestWorkerCount = 8;
constexpr size_t mostWaitingDigestsPerAddress = servedPerAddress;

// A reply is sent in pieces of this size, read from the database as the client takes them.
constexpr size_t replyPiece = 64 * 1024;

Reply failure(int status)
{
    return {.status = status, .body = status == httpStatus::notFound ? "Not Found" : "Error"};
}

Visit* visitOf(MHD_Connection* connection)
{
    return static_cast<Visit*>(
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
}

void freeBody(void* body)
{
    delete static_cast<std::string*>(body);
}

// One reply that is sent from the database, piece by piece. It counts against its address until its last
// piece is on its way.
struct Sending {
    static ssize_t read(void* sending, uint64_t offset, char* into, size_t count)
    {
        auto& self = *static_cast<Sending*>(sending);
        count = std::min<size_t>(count, self.file.size - offset);
        try {
            if (!self.stream->read(offset, into, count))
                return MHD_CONTENT_READER_END_WITH_ERROR;
            if (offset + count == self.file.size)
                self.doorkeeper.dismiss(self.visit);
            return static_cast<ssize_t>(count);
        } catch (const std::exception&) {
            return MHD_CONTENT_READER_END_WITH_ERROR;
        }
    }

    static void free(void* sending) { delete static_cast<Sending*>(sending); }

    StoredFile file;
    std::unique_ptr<BlobStream> stream;
    Doorkeeper& doorkeeper;
    Visit& visit;
};

// The name of a file under the folder, or nothing when the path names none.
std::optional<std::string> fileUnder(std::string_view folder, std::string_view path)
{
    static const std::regex pattern(fileNamePattern);
    if (!path.starts_with(folder) || !std::regex_match(path.begin() + folder.size(), path.end(), pattern))
        return std::nullopt;
    return std::string(path.substr(folder.size()));
}

} // namespace

// One request, from its headers to its reply.
struct WebServer::Exchange {
    Visit* visit = nullptr;
    size_t declaredSize = 0;
    std::function<Reply(Exchange&)> work;
    std::unique_ptr<UploadReceiver> receiver;
    std::optional<Reply> reply;
    Work kind = Work::quick;
    bool isDispatched = false;
};

// What the server library calls. No exception passes back into it: a request that throws is answered 500,
// or closed when even that fails.
struct WebServer::Callbacks {
    static MHD_Result answer(void* server, MHD_Connection* connection, const char* path, const char* method,
                             const char* version, const char* bytes, size_t* count, void** request)
    {
        auto& self = *static_cast<WebServer*>(server);
        try {
            if (!visitOf(connection))
                return MHD_NO;
            const bool isFirstCall = *request == nullptr;
            if (isFirstCall) {
                visitOf(connection)->noteVersion(path, version);
                *request = self.begin(connection, path, method).release();
            }
            auto& exchange = *static_cast<Exchange*>(*request);
            if (isFirstCall && !exchange.reply)
                return MHD_YES;
            if (*count == 0)
                return static_cast<MHD_Result>(self.conclude(connection, exchange));
            exchange.visit->bodyArrived(*count);
            const bool isReadOn = exchange.receiver && exchange.receiver->receive(bytes, *count);
            *count = 0;
            return isReadOn ? MHD_YES : MHD_NO;
        } catch (const std::exception& failure) {
            qWarning("a request failed: %s", failure.what());
            return answerFailure(self, connection, request);
        }
    }

    static MHD_Result answerFailure(WebServer& self, MHD_Connection* connection, void** request) noexcept
    {
        try {
            auto* exchange = static_cast<Exchange*>(*request);
            if (!exchange || exchange->isDispatched)
                return MHD_NO;
            Reply reply = failure(httpStatus::serverError);
            return static_cast<MHD_Result>(self.queue(connection, reply));
        } catch (const std::exception&) {
            return MHD_NO;
        }
    }

    // Called with the request line cut where the library reads it, before the target is unescaped.
    static void* readTarget(void*, const char* target, MHD_Connection* connection)
    {
        if (Visit* visit = visitOf(connection))
            visit->targetLength = std::strlen(target);
        return nullptr;
    }

    static size_t unescape(void*, MHD_Connection* connection, char* text)
    {
        const size_t size = MHD_http_unescape(text);
        Visit* visit = visitOf(connection);
        if (visit && std::memchr(text, '\0', size))
            visit->hasNulInTarget = true;
        return size;
    }

    // Until then, a request counts against its address, reply and all.
    static void end(void* server, MHD_Connection* connection, void** request, MHD_RequestTerminationCode)
    {
        delete static_cast<Exchange*>(*request);
        *request = nullptr;
        if (Visit* visit = visitOf(connection))
            static_cast<WebServer*>(server)->doorkeeper.dismiss(*visit);
    }

    // A connection that cannot be admitted has no visit, and is closed at its first request.
    static void note(void* server, MHD_Connection* connection, void** visit,
                     MHD_ConnectionNotificationCode code)
    {
        auto& self = *static_cast<WebServer*>(server);
        try {
            if (code == MHD_CONNECTION_NOTIFY_STARTED)
                *visit = self.doorkeeper.admit(connection);
            else if (*visit)
                self.doorkeeper.release(static_cast<Visit*>(*visit));
        } catch (const std::exception& failure) {
            qWarning("a connection was not admitted: %s", failure.what());
        }
    }
};

WebServer::WebServer(Archive& archive, ServiceOptions options)
    : archive(archive), options(std::move(options)),
      doorkeeper({this->options.deadline, this->options.deadline, leastBodyBytesPerSecond},
                 {.served = servedPerAddress, .held = heldPerAddress},
                 this->options.trustedProxy.empty() ? std::nullopt
                                                    : wholeAddressOf(this->options.trustedProxy)),
      uploadRoom(uploadRoomSize, uploadRoomPerAddress, roomReserve),
      shareCodes(shareCodesPerSecond, shareCodesInHand),
      storeBudget(QFile::encodeName(this->options.data).toStdString(), storeLimits),
      quickWorkers(workerCount, mostWaitingJobs), uploadWorkers(workerCount, mostWaitingJobs),
      digestWorkers(digestWorkerCount, mostWaitingJobs, mostWaitingDigestsPerAddress)
{}

WebServer::~WebServer()
{
    if (daemon)
        MHD_stop_daemon(daemon);
}

namespace {

// As many connections as there are files for, each with two, beside those that the rest of the service
// keeps open.
unsigned connectionsAllowed()
{
    constexpr rlim_t filesPerConnection = 2;
    constexpr rlim_t filesOfTheRest = 128;
    const rlim_t files = allowEnoughFiles(filesPerConnection * connectionLimit + filesOfTheRest);
    const rlim_t connections = files > filesOfTheRest ? (files - filesOfTheRest) / filesPerConnection : 1;
    return static_cast<unsigned>(std::clamp<rlim_t>(connections, servingThreads, connectionLimit));
}

} // namespace

std::string WebServer::open()
{
    const unsigned connections = connectionsAllowed();
    doorkeeper.holdAtMost(connections);
    const int socket = listenOn(options.host, options.port);
    if (socket >= 0) {
        daemon = MHD_start_daemon(
            MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME, 0, nullptr, nullptr,
            Callbacks::answer, this, MHD_OPTION_LISTEN_SOCKET, socket, MHD_OPTION_THREAD_POOL_SIZE,
            servingThreads, MHD_OPTION_CONNECTION_LIMIT, connections, MHD_OPTION_CONNECTION_TIMEOUT,
            longestSilenceSeconds, MHD_OPTION_CONNECTION_MEMORY_LIMIT, connectionMemory,
            MHD_OPTION_NOTIFY_COMPLETED, Callbacks::end, this, MHD_OPTION_NOTIFY_CONNECTION, Callbacks::note,
            this, MHD_OPTION_URI_LOG_CALLBACK, Callbacks::readTarget, this, MHD_OPTION_UNESCAPE_CALLBACK,
            Callbacks::unescape, this, MHD_OPTION_END);
    }
    if (!daemon) {
        throw std::runtime_error("cannot listen on " + options.host + ':' + std::to_string(options.port) +
                                 "; name a free address of this host with --listen");
    }
    return "http://" + options.host + ':' + std::to_string(portOf(socket));
}

void WebServer::dropLate()
{
    const auto until = std::chrono::steady_clock::now() + barAfterSlowUpload;
    for (const std::string& address : doorkeeper.dropLate())
        uploadRoom.bar(address, until);
}

std::unique_ptr<WebServer::Exchange> WebServer::begin(MHD_Connection* connection, std::string_view path,
                                                      std::string_view method)
{
    Visit& visit = *visitOf(connection);
    visit.headersArrived();
    const bool isClientKnown = !visit.isFromProxy() || forward(connection, visit);
    auto exchange = std::make_unique<Exchange>();
    exchange->visit = &visit;
    exchange->work = workFor(path, method);
    exchange->declaredSize = declaredSizeOf(connection);
    if (path == backupUploadPath || path.starts_with(backupFolder))
        exchange->kind = Work::digest;
    else if (method == "POST")
        exchange->kind = Work::upload;
    // Refused from its headers, a request is answered at once, and its body is never read.
    if (!isClientKnown)
        exchange->reply = failure(httpStatus::badRequest);
    else if (const int refusal = refusalOf(connection, visit, *exchange, method))
        exchange->reply = failure(refusal);
    else if (isPastItsShare(visit, path, method, exchange->declaredSize))
        exchange->reply = failure(httpStatus::unavailable);
    else if (method == "POST")
        exchange->receiver = std::make_unique<UploadReceiver>(connection, uploadRoom, visit);
    return exchange;
}

// From the trusted proxy, the request counts against the client that the proxy names, or against the
// proxy when it names none. False when what it says is no address: counting that as the proxy would
// make all its clients one.
bool WebServer::forward(MHD_Connection* connection, Visit& visit)
{
    auto client = forwardedClientKey({.realIp = header(connection, "X-Real-IP"),
                                      .realIpCount = countOf(connection, "X-Real-IP"),
                                      .forwardedFor = header(connection, "X-Forwarded-For"),
                                      .forwardedForCount = countOf(connection, "X-Forwarded-For")});
    if (client && !client->empty())
        doorkeeper.forward(visit, std::move(*client));
    return client.has_value();
}

// Of the share codes, or of what an address may store.
bool WebServer::isPastItsShare(const Visit& visit, std::string_view path, std::string_view method,
                               size_t declaredSize)
{
    if (path == codePath)
        return !shareCodes.take(visit.address());
    return method == "POST" && !storeBudget.allows(visit.address(), declaredSize);
}

int WebServer::refusalOf(MHD_Connection* connection, const Visit& visit, const Exchange& exchange,
                         std::string_view method) const
{
    if (hasTooManyHeaders(connection))
        return httpStatus::headersTooLarge;
    if (const int fault = framingFaultOf(connection))
        return fault;
    if (visit.hasNulInTarget)
        return httpStatus::badRequest;
    if (!exchange.work)
        return httpStatus::notFound;
    if (method != "POST" &&
        (exchange.declaredSize > 0 || countOf(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING)))
        return httpStatus::badRequest; // No other request has a body to read.
    if (method == "POST" && exchange.declaredSize > largestRequestBody)
        return httpStatus::contentTooLarge;
    if (visit.isCrowded())
        return httpStatus::unavailable;
    if (method == "POST" && header(connection, "Customer-Header") != options.customerHeader)
        return httpStatus::forbidden;
    return 0;
}

std::function<Reply(WebServer::Exchange&)> WebServer::workFor(std::string_view path, std::string_view method)
{
    if (method == "POST" && path == bankUploadPath)
        return uploadWork(&Archive::storeBank);
    if (method == "POST" && path == backupUploadPath)
        return uploadWork(&Archive::storeBackup);
    if (method != "GET")
        return {};
    if (path == feedPath)
        return
            [this](Exchange&) { return Reply{.body = readCorrectionFeed(options.feed), .type = jsonType}; };
    if (path == codePath)
        return [this](Exchange&) { return Reply{.body = archive.newShareCode()}; };
    if (auto name = fileUnder(bankFolder, path))
        return downloadWork(&Archive::bank, std::move(*name));
    if (auto name = fileUnder(backupFolder, path))
        return downloadWork(&Archive::backup, std::move(*name));
    return {};
}

std::function<Reply(WebServer::Exchange&)> WebServer::uploadWork(Store store)
{
    return [this, store](Exchange& exchange) {
        const Upload& upload = exchange.receiver->finish();
        if (!isJsonContainer(upload.content))
            return failure(httpStatus::badRequest);
        if (!storeBudget.allows(exchange.visit->address(), upload.content.size()))
            return failure(httpStatus::unavailable);
        std::invoke(store, archive, upload.name, upload.content);
        storeBudget.spend(exchange.visit->address(), upload.content.size());
        return Reply{.body = "OK"};
    };
}

std::function<Reply(WebServer::Exchange&)> WebServer::downloadWork(Fetch fetch, std::string name)
{
    return [this, fetch, name = std::move(name)](Exchange&) {
        auto file = std::invoke(fetch, archive, name);
        return file ? Reply{.type = jsonType, .file = *file} : failure(httpStatus::notFound);
    };
}

// A dispatched request is suspended, and its reply is the worker's until the worker resumes it.
int WebServer::conclude(MHD_Connection* connection, Exchange& exchange)
{
    if (!exchange.reply && !exchange.isDispatched) {
        exchange.visit->requestArrived();
        dispatch(connection, exchange);
        if (exchange.isDispatched)
            return MHD_YES;
    }
    if (!exchange.reply)
        return MHD_YES;
    return queue(connection, *exchange.reply);
}

void WebServer::dispatch(MHD_Connection* connection, Exchange& exchange)
{
    if (const int refusal = exchange.receiver ? exchange.receiver->finish().refusal : 0) {
        exchange.reply = failure(refusal);
        return;
    }
    // A client that has gone by the time its turn comes costs no work.
    const auto job = [&exchange, connection] {
        try {
            exchange.reply =
                exchange.visit->isGone() ? failure(httpStatus::serverError) : exchange.work(exchange);
        } catch (const std::exception& failure) {
            qWarning("a request failed: %s", failure.what());
            exchange.reply = vellinor::failure(httpStatus::serverError);
        }
        MHD_resume_connection(connection);
    };
    // Suspended before the job can start, as the job resumes it.
    const auto suspend = [connection] { MHD_suspend_connection(connection); };
    switch (exchange.kind) {
    case Work::quick:
        exchange.isDispatched = quickWorkers.post(job, suspend);
        break;
    case Work::upload:
        exchange.isDispatched = uploadWorkers.post(job, suspend);
        break;
    case Work::digest:
        exchange.isDispatched = digestWorkers.post(job, suspend, exchange.visit->address());
        break;
    }
    if (!exchange.isDispatched)
        exchange.reply = failure(httpStatus::unavailable);
}

// A reply must be taken within the deadline, and a second more for every 8 KiB.
int WebServer::queue(MHD_Connection* connection, Reply& reply)
{
    MHD_Response* response = nullptr;
    Visit& visit = *visitOf(connection);
    if (reply.file) {
        auto sending = std::make_unique<Sending>(*reply.file, archive.stream(*reply.file), doorkeeper, visit);
        response = MHD_create_response_from_callback(reply.file->size, replyPiece, Sending::read,
                                                     sending.get(), Sending::free);
        if (response)
            static_cast<void>(sending.release()); // Now the response's to free.
        visit.replyQueued(reply.file->size);
    } else {
        auto body = std::make_unique<std::string>(std::move(reply.body));
        response = MHD_create_response_from_buffer_with_free_callback_cls(body->size(), body->data(),
                                                                          freeBody, body.get());
        visit.replyQueued(body->size());
        if (response)
            static_cast<void>(body.release());
        doorkeeper.dismiss(visit); // A short reply is sent at once.
    }
    if (!response)
        return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.type);
    MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    if (reply.status == httpStatus::unavailable)
        MHD_add_response_header(response, MHD_HTTP_HEADER_RETRY_AFTER, secondsBeforeRetry);
    const MHD_Result result = MHD_queue_response(connection, reply.status, response);
    MHD_destroy_response(response);
    return result;
}

} // namespace vellinor
