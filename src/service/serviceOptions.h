// The command line of vellinor-service.
#pragma once

#include <QStringList>

#include <chrono>
#include <string>

namespace vellinor {

struct ServiceOptions {
    QString data;
    QString feed;
    std::string host; // as it stands in an address: an IPv6 host has its brackets
    int port = 0;
    std::string customerHeader;
    std::chrono::seconds deadline{10}; // for the headers of a request, and again for its body to begin
    std::string trustedProxy; // the address whose X-Real-IP or X-Forwarded-For names the client; or none
};

// Answers --help and --version and exits. Throws std::runtime_error, which says what to mend.
ServiceOptions readServiceOptions(const QStringList& arguments);

} // namespace vellinor
