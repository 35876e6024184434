// The command line of vellinor-service.
#pragma once

#include <QStringList>

#include <string>

namespace vellinor {

struct ServiceOptions {
    QString data;
    QString feed;
    std::string host; // as it stands in an address: an IPv6 host has its brackets
    int port = 0;
    std::string customerHeader;
};

// Answers --help and --version and exits. Throws std::runtime_error, which says what to mend.
ServiceOptions readServiceOptions(const QStringList& arguments);

} // namespace vellinor
