#include "service/webServer.h"

#include "service/correctionFeedFile.h"
#include "service/httpStatus.h"
#include "service/jsonCheck.h"

#include <QDebug>

#include <cstring>
#include <microhttpd.h>
#include <netdb.h>
#include <regex>
#include <strings.h>
#include <sys/resource.h>
#include <sys/socket.h>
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

// Connections cost no thread; each holds a socket, a copy of it and at most 32 KiB of its own.
constexpr unsigned connectionLimit = 1024;
constexpr size_t connectionMemory = 32 * 1024;

// An address is served 64 connections at once; the next 64 are answered 503, and more are closed at once.
constexpr int servedPerAddress = 64;
constexpr unsigned heldPerAddress = 2 * servedPerAddress;

constexpr unsigned longestSilenceSeconds = 5;
constexpr size_t largestHeaders = 16 * 1024;
constexpr unsigned mostHeaderLines = 100;
constexpr size_t leastBodyBytesPerSecond = 8 * 1024;
constexpr auto secondsBeforeRetry = "10";

constexpr size_t uploadRoomSize = size_t{256} << 20;
constexpr int workerCount = 8;
constexpr size_t mostWaitingJobs = connectionLimit;

// At most 4 digests of backup ids at once, of 19 MiB each, and 64 requests waiting for one: a flood of
// restores past that is answered 503 rather than queued.
constexpr int backupWorkerCount = 4;
constexpr size_t mostWaitingBackups = 64;

Reply failure(int status)
{
    return {.status = status, .body = status == httpStatus::notFound ? "Not Found" : "Error"};
}

std::string withoutBrackets(const std::string& host)
{
    return host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
}

// SO_REUSEADDR only, as SO_REUSEPORT would let a second service share a port that is taken.
int listeningSocket(const addrinfo& address)
{
    const int yes = 1;
    const int socket = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket >= 0 && setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
        bind(socket, address.ai_addr, address.ai_addrlen) == 0 && listen(socket, SOMAXCONN) == 0)
        return socket;
    if (socket >= 0)
        close(socket);
    return -1;
}

int listenOn(const std::string& host, int port)
{
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* addresses = nullptr;
    if (getaddrinfo(withoutBrackets(host).c_str(), std::to_string(port).c_str(), &hints, &addresses) != 0)
        return -1;
    int socket = -1;
    for (const addrinfo* address = addresses; address && socket < 0; address = address->ai_next)
        socket = listeningSocket(*address);
    freeaddrinfo(addresses);
    return socket;
}

int portOf(int socket)
{
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(address).sin6_port
                                               : reinterpret_cast<sockaddr_in&>(address).sin_port);
}

// Every connection takes two descriptors, and the default limit is often lower than that.
void allowEnoughFiles()
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 2 * connectionLimit + 64));
    setrlimit(RLIMIT_NOFILE, &files);
}

std::string_view header(MHD_Connection* connection, const char* name)
{
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

bool hasTooManyHeaders(MHD_Connection* connection)
{
    const size_t size =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE)->header_size;
    return size > largestHeaders || MHD_get_connection_values(connection, MHD_HEADER_KIND, nullptr, nullptr) >
                                        static_cast<int>(mostHeaderLines);
}

size_t declaredSizeOf(MHD_Connection* connection)
{
    return std::strtoull(header(connection, MHD_HTTP_HEADER_CONTENT_LENGTH).data(), nullptr, 10);
}

int countOf(MHD_Connection* connection, const char* name)
{
    std::pair<const char*, int> sought{name, 0};
    MHD_get_connection_values(
        connection, MHD_HEADER_KIND,
        [](void* sought, MHD_ValueKind, const char* key, const char*) {
            auto& [name, count] = *static_cast<std::pair<const char*, int>*>(sought);
            count += strcasecmp(key, name) == 0 ? 1 : 0;
            return MHD_YES;
        },
        &sought);
    return sought.second;
}

// A body is framed by one length or by chunks, never by both: a proxy in front could take the other and
// read a second request in the body. The library reads no other coding.
int framingFaultOf(MHD_Connection* connection)
{
    const int lengths = countOf(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
    const int codings = countOf(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING);
    if (lengths > 1 || codings > 1 || (lengths == 1 && codings == 1))
        return httpStatus::badRequest;
    if (codings == 1 &&
        strcasecmp(header(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING).data(), "chunked") != 0)
        return httpStatus::notImplemented;
    return 0;
}

Visit& visitOf(MHD_Connection* connection)
{
    return *static_cast<Visit*>(
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
}

void freeBody(void* body)
{
    delete static_cast<std::string*>(body);
}

MHD_Result queue(MHD_Connection* connection, Reply& reply)
{
    auto* body = new std::string(std::move(reply.body));
    MHD_Response* response =
        MHD_create_response_from_buffer_with_free_callback_cls(body->size(), body->data(), freeBody, body);
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.type);
    MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    if (reply.status == httpStatus::unavailable)
        MHD_add_response_header(response, MHD_HTTP_HEADER_RETRY_AFTER, secondsBeforeRetry);
    const MHD_Result result = MHD_queue_response(connection, reply.status, response);
    MHD_destroy_response(response);
    return result;
}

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
    size_t declaredSize = 0;
    std::function<Reply(Exchange&)> work;
    std::unique_ptr<UploadReceiver> receiver;
    std::optional<Reply> reply;
    bool isOfBackup = false;
    bool isDispatched = false;
};

// What the server library calls.
struct WebServer::Callbacks {
    static MHD_Result answer(void* server, MHD_Connection* connection, const char* path, const char* method,
                             const char*, const char* bytes, size_t* count, void** request)
    {
        auto& self = *static_cast<WebServer*>(server);
        const bool isFirstCall = *request == nullptr;
        if (isFirstCall)
            *request = self.begin(connection, path, method).release();
        auto& exchange = *static_cast<Exchange*>(*request);
        if (isFirstCall && !exchange.reply)
            return MHD_YES;
        if (*count == 0)
            return static_cast<MHD_Result>(self.conclude(connection, exchange));
        visitOf(connection).bodyArrived(*count);
        const bool isReadOn = exchange.receiver && exchange.receiver->receive(bytes, *count);
        *count = 0;
        return isReadOn ? MHD_YES : MHD_NO;
    }

    // The library cuts the request line where it reads it: the target ends in a NUL that stands where the
    // space before the version was, unless the target itself holds one.
    static void* readTarget(void*, const char* target, MHD_Connection* connection)
    {
        visitOf(connection).hasNulInTarget = std::strncmp(target + std::strlen(target) + 1, "HTTP/", 5) != 0;
        return nullptr;
    }

    static size_t unescape(void*, MHD_Connection* connection, char* text)
    {
        const size_t size = MHD_http_unescape(text);
        if (std::memchr(text, '\0', size))
            visitOf(connection).hasNulInTarget = true;
        return size;
    }

    static void end(void*, MHD_Connection*, void** request, MHD_RequestTerminationCode)
    {
        delete static_cast<Exchange*>(*request);
    }

    static void note(void* server, MHD_Connection* connection, void** visit,
                     MHD_ConnectionNotificationCode code)
    {
        auto& self = *static_cast<WebServer*>(server);
        if (code == MHD_CONNECTION_NOTIFY_STARTED)
            *visit = self.doorkeeper.admit(connection);
        else
            self.doorkeeper.release(static_cast<Visit*>(*visit));
    }
};

WebServer::WebServer(Archive& archive, ServiceOptions options)
    : archive(archive), options(std::move(options)),
      doorkeeper({this->options.deadline, this->options.deadline, leastBodyBytesPerSecond}, servedPerAddress),
      uploadRoom(uploadRoomSize), workers(workerCount, mostWaitingJobs),
      backupWorkers(backupWorkerCount, mostWaitingBackups)
{}

WebServer::~WebServer()
{
    if (daemon)
        MHD_stop_daemon(daemon);
}

std::string WebServer::open()
{
    allowEnoughFiles();
    const int socket = listenOn(options.host, options.port);
    if (socket >= 0) {
        daemon = MHD_start_daemon(
            MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME, 0, nullptr, nullptr,
            Callbacks::answer, this, MHD_OPTION_LISTEN_SOCKET, socket, MHD_OPTION_CONNECTION_LIMIT,
            connectionLimit, MHD_OPTION_PER_IP_CONNECTION_LIMIT, heldPerAddress,
            MHD_OPTION_CONNECTION_TIMEOUT, longestSilenceSeconds, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
            connectionMemory, MHD_OPTION_NOTIFY_COMPLETED, Callbacks::end, this, MHD_OPTION_NOTIFY_CONNECTION,
            Callbacks::note, this, MHD_OPTION_URI_LOG_CALLBACK, Callbacks::readTarget, this,
            MHD_OPTION_UNESCAPE_CALLBACK, Callbacks::unescape, this, MHD_OPTION_END);
    }
    if (!daemon) {
        throw std::runtime_error("cannot listen on " + options.host + ':' + std::to_string(options.port) +
                                 "; name a free address of this host with --listen");
    }
    return "http://" + options.host + ':' + std::to_string(portOf(socket));
}

void WebServer::dropLate()
{
    doorkeeper.dropLate();
}

std::unique_ptr<WebServer::Exchange> WebServer::begin(MHD_Connection* connection, std::string_view path,
                                                      std::string_view method)
{
    Visit& visit = visitOf(connection);
    visit.headersArrived();
    auto exchange = std::make_unique<Exchange>();
    exchange->work = workFor(path, method);
    exchange->declaredSize = declaredSizeOf(connection);
    exchange->isOfBackup = path == backupUploadPath || path.starts_with(backupFolder);
    // Refused from its headers, a request is answered at once, and its body is never read.
    if (const int refusal = refusalOf(connection, visit, *exchange, method))
        exchange->reply = failure(refusal);
    else if (method == "POST")
        exchange->receiver = std::make_unique<UploadReceiver>(connection, uploadRoom);
    return exchange;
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
        std::invoke(store, archive, upload.name, upload.content);
        return Reply{.body = "OK"};
    };
}

std::function<Reply(WebServer::Exchange&)> WebServer::downloadWork(Fetch fetch, std::string name)
{
    return [this, fetch, name = std::move(name)](Exchange&) {
        auto content = std::invoke(fetch, archive, name);
        return content ? Reply{.body = std::move(*content), .type = jsonType} : failure(httpStatus::notFound);
    };
}

// A dispatched request is suspended, and its reply is the worker's until the worker resumes it.
int WebServer::conclude(MHD_Connection* connection, Exchange& exchange)
{
    if (!exchange.reply && !exchange.isDispatched) {
        visitOf(connection).requestArrived();
        dispatch(connection, exchange);
        if (exchange.isDispatched)
            return MHD_YES;
    }
    if (!exchange.reply)
        return MHD_YES;
    visitOf(connection).requestArrived();
    doorkeeper.dismiss(visitOf(connection));
    return queue(connection, *exchange.reply);
}

void WebServer::dispatch(MHD_Connection* connection, Exchange& exchange)
{
    if (const int refusal = exchange.receiver ? exchange.receiver->finish().refusal : 0) {
        exchange.reply = failure(refusal);
        return;
    }
    const auto job = [&exchange, connection] {
        try {
            exchange.reply = exchange.work(exchange);
        } catch (const std::exception& failure) {
            qWarning("a request failed: %s", failure.what());
            exchange.reply = vellinor::failure(httpStatus::serverError);
        }
        MHD_resume_connection(connection);
    };
    // Suspended before the job can start, as the job resumes it.
    const auto suspend = [connection] { MHD_suspend_connection(connection); };
    exchange.isDispatched = (exchange.isOfBackup ? backupWorkers : workers).post(job, suspend);
    if (!exchange.isDispatched)
        exchange.reply = failure(httpStatus::unavailable);
}

} // namespace vellinor
