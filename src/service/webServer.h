// The six paths that the app calls, and nothing more. No request is logged: a path can hold a password.
#pragma once

#include "service/archive.h"
#include "service/serviceOptions.h"

#include <httplib.h>

namespace vellinor {

class WebServer : private httplib::Server {
public:
    WebServer(Archive& archive, ServiceOptions options);

    // Starts to queue connections and gives the base address. Throws std::runtime_error if it cannot.
    std::string open();

    // Returns only when connections can no longer be accepted.
    void serve() { listen_after_bind(); }

private:
    using Store = void (Archive::*)(std::string_view, std::string_view);
    using Fetch = std::optional<std::string> (Archive::*)(std::string_view);

    void setLimits();
    void addPaths();
    void addUploadPath(const std::string& path, Store store);
    void addDownloadPath(const std::string& folder, Fetch fetch);

    Archive& archive;
    ServiceOptions options;
};

} // namespace vellinor
