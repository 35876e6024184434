// The six paths that the app calls, and nothing more. No request is logged: a path can hold a password.
#pragma once

#include "service/archive.h"
#include "service/doorkeeper.h"
#include "service/fairShare.h"
#include "service/serviceOptions.h"
#include "service/storeBudget.h"
#include "service/upload.h"
#include "service/workers.h"

#include <functional>

struct MHD_Daemon;

namespace vellinor {

struct Reply {
    int status = 200;
    std::string body;
    const char* type = "text/plain";
    std::optional<StoredFile> file; // sent in pieces in place of the body
};

class WebServer {
public:
    WebServer(Archive& archive, ServiceOptions options);
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;
    ~WebServer();

    // Starts to serve connections and gives the base address. Throws std::runtime_error if it cannot.
    std::string open();

    // Drops the connections that are late with their requests; to be called a few times a second.
    void dropLate();

    struct Exchange;
    struct Callbacks;

private:
    using Store = void (Archive::*)(std::string_view, std::string_view);
    using Fetch = std::optional<StoredFile> (Archive::*)(std::string_view);
    enum class Work { quick, upload, digest };

    std::unique_ptr<Exchange> begin(MHD_Connection* connection, std::string_view path,
                                    std::string_view method);
    // What answers the request once it has arrived; nothing when it asks for nothing that is served.
    std::function<Reply(Exchange&)> workFor(std::string_view path, std::string_view method);
    std::function<Reply(Exchange&)> uploadWork(Store store);
    std::function<Reply(Exchange&)> downloadWork(Fetch fetch, std::string name);
    bool forward(MHD_Connection* connection, Visit& visit);
    // The status that refuses the request from its headers alone; 0 when none does.
    bool isPastItsShare(const Visit& visit, std::string_view path, std::string_view method,
                        size_t declaredSize);
    int refusalOf(MHD_Connection* connection, const Visit& visit, const Exchange& exchange,
                  std::string_view method) const;
    int conclude(MHD_Connection* connection, Exchange& exchange);
    void dispatch(MHD_Connection* connection, Exchange& exchange);
    int queue(MHD_Connection* connection, Reply& reply);

    Archive& archive;
    ServiceOptions options;
    Doorkeeper doorkeeper;
    UploadRoom uploadRoom;
    FairShare shareCodes;
    StoreBudget storeBudget;
    Workers quickWorkers;  // for the feed, share codes and finding files, which never wait behind uploads
    Workers uploadWorkers; // which check and store uploads
    Workers digestWorkers; // which make the slow digests of backup ids, and no more at once

    MHD_Daemon* daemon = nullptr;
};

} // namespace vellinor
