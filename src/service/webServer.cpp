#include "service/webServer.h"

#include "service/correctionFeedFile.h"
#include "service/httpStatus.h"
#include "service/upload.h"

#include <QDebug>

namespace vellinor {
namespace {

using httplib::Request;
using httplib::Response;
using Routing = httplib::Server::HandlerResponse;

constexpr auto bankUploadPath = "/apps/quiz/uploadQuiz.php";
constexpr auto backupUploadPath = "/apps/quiz/uploadData.php";

// With the charset httplib sends the bytes as they are; its Brotli would take seconds over a large bank.
constexpr auto jsonType = "application/json; charset=utf-8";
constexpr auto textType = "text/plain";

// A connection holds a worker for as long as it is open.
constexpr size_t workerCount = 128;
constexpr std::chrono::seconds longestSilence(5);

// Left to itself, httplib gathers the body of any other request in memory, however long it is, and
// copies a file once for every range that a request names.
Routing screenRequest(const Request& request, Response& response)
{
    const_cast<Request&>(request).ranges.clear();
    const bool isUploadPath = request.path == bankUploadPath || request.path == backupUploadPath;
    if (request.method == "GET" || (request.method == "POST" && isUploadPath))
        return Routing::Unhandled;
    response.status = httpStatus::notFound;
    return Routing::Handled;
}

void wordFailure(const Request&, Response& response)
{
    response.set_content(response.status == httpStatus::notFound ? "Not Found" : "Error", textType);
}

void reportException(const Request&, Response& response, const std::exception_ptr& exception)
{
    response.status = httpStatus::serverError;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& failure) {
        qWarning("a request failed: %s", failure.what());
    }
}

// httplib's default, SO_REUSEPORT, would let a second service share a port that is taken.
void allowQuickRestart(socket_t socket)
{
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

std::string withoutBrackets(const std::string& host)
{
    return host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
}

} // namespace

WebServer::WebServer(Archive& archive, ServiceOptions options) : archive(archive), options(std::move(options))
{
    setLimits();
    addPaths();
    set_error_handler(Handler(wordFailure));
    set_exception_handler(reportException);
    set_default_headers({{"Cache-Control", "no-store"}});
}

std::string WebServer::open()
{
    const std::string host = withoutBrackets(options.host);
    int port = options.port;
    if (port == 0)
        port = bind_to_any_port(host);
    else if (!bind_to_port(host, port))
        port = -1;

    // httplib queues only five connections, which a burst of clients overruns.
    if (port < 0 || ::listen(svr_sock_, SOMAXCONN) != 0) {
        throw std::runtime_error("cannot listen on " + options.host + ':' + std::to_string(options.port) +
                                 "; name a free address of this host with --listen");
    }
    return "http://" + options.host + ':' + std::to_string(port);
}

void WebServer::setLimits()
{
    new_task_queue = [] { return new httplib::ThreadPool(workerCount); };
    set_socket_options(allowQuickRestart);
    set_tcp_nodelay(true);
    set_keep_alive_max_count(1);
    set_keep_alive_timeout(longestSilence.count());
    set_read_timeout(longestSilence);
    set_write_timeout(longestSilence);
    set_payload_max_length(largestRequestBody);
    set_pre_routing_handler(screenRequest);
}

void WebServer::addPaths()
{
    Get(R"(/apps/quiz/Tessavond/question\.json)", [this](const Request&, Response& response) {
        response.set_content(readCorrectionFeed(options.feed), jsonType);
    });
    Get(R"(/apps/quiz/count\.php)", [this](const Request&, Response& response) {
        response.set_content(archive.newShareCode(), textType);
    });
    addUploadPath(bankUploadPath, &Archive::storeBank);
    addDownloadPath("/apps/quiz/uploadedQuiz/", &Archive::bank);
    addUploadPath(backupUploadPath, &Archive::storeBackup);
    addDownloadPath("/apps/quiz/backup/", &Archive::backup);
}

void WebServer::addUploadPath(const std::string& path, Store store)
{
    Post(path, [this, store](const Request& request, Response& response, const httplib::ContentReader& body) {
        const Upload upload = receiveUpload(request, body, options.customerHeader);
        if (upload.refusal) {
            response.status = upload.refusal;
            return;
        }
        std::invoke(store, archive, upload.name, upload.content);
        response.set_content("OK", textType);
    });
}

void WebServer::addDownloadPath(const std::string& folder, Fetch fetch)
{
    Get(folder + '(' + fileNamePattern + ')', [this, fetch](const Request& request, Response& response) {
        if (const auto content = std::invoke(fetch, archive, request.matches.str(1)))
            response.set_content(*content, jsonType);
        else
            response.status = httpStatus::notFound;
    });
}

} // namespace vellinor
