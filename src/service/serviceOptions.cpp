/*
 * Turns the command line into ServiceOptions, or throws an error that points to --help. The parser
 * is first told the options and their defaults, then reads the arguments, and optionsOf checks and
 * converts the values last. Defaults are text and pass the same checks as what the user gives.
 */
#include "service/serviceOptions.h"

#include "service/clientAddress.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <stdexcept>

namespace vellinor {
namespace {

constexpr int highestPort = 65535;

void require(bool isMet, const QString& problem)
{
    if (!isMet)
        throw std::runtime_error(problem.toStdString() + "; see --help");
}

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        "Keeps Vellinor's shared banks and backups, and serves its corrections.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {"data", "Where everything is stored. Required.", "DIR"},
        {"listen", "Default 127.0.0.1:8642; port 0 picks a free one.", "HOST:PORT", "127.0.0.1:8642"},
        {"feed", "The correction feed, a JSON object. Default {}.", "FILE"},
        {"customer-header", "The Customer-Header that uploads must carry. Default Vellinor.", "TEXT",
         "Vellinor"},
        {"deadline", "Seconds for a request's headers to arrive, and again for its body. Default 10.",
         "SECONDS", "10"},
        {"trusted-proxy",
         "The address of a proxy in front, such as 127.0.0.1: from it alone, X-Real-IP, or else the last "
         "hop of X-Forwarded-For, names the client. Default none.",
         "ADDRESS"},
    });
}

ServiceOptions optionsOf(const QCommandLineParser& parser)
{
    // [::1]:8642 gives the host [::1] and the port 8642, while ::1:8642 doesn't match, as a host
    // with colons needs brackets. Five digits can't overflow an int, but 99999 gets this far and
    // is refused by highestPort.
    static const QRegularExpression hostAndPort(R"(^([^:\[\]]+|\[.+\]):([0-9]{1,5})$)");
    const auto address = hostAndPort.match(parser.value("listen"));
    // Without a match this is 0, a valid port, so the match itself must be tested too.
    const int port = address.captured(2).toInt();
    require(address.hasMatch() && port <= highestPort, "--listen takes HOST:PORT, such as 127.0.0.1:8642");
    require(!parser.value("data").isEmpty(), "name the data directory with --data DIR");
    bool isNumber = false;
    // Text such as 10s, or a number too large for an int, leaves isNumber false.
    const int deadline = parser.value("deadline").toInt(&isNumber);
    require(isNumber && deadline > 0, "--deadline takes a whole number of seconds, such as 10");
    const std::string trustedProxy = parser.value("trusted-proxy").toStdString();
    require(trustedProxy.empty() || wholeAddressOf(trustedProxy),
            "--trusted-proxy takes an address without a port, such as 127.0.0.1 or ::1");
    // The host keeps its brackets here; listenOn takes them off.
    return {.data = parser.value("data"),
            .feed = parser.value("feed"),
            .host = address.captured(1).toStdString(),
            .port = port,
            .customerHeader = parser.value("customer-header").toStdString(),
            .deadline = std::chrono::seconds(deadline),
            .trustedProxy = trustedProxy};
}

} // namespace

ServiceOptions readServiceOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    describe(parser);
    // process would print an error and exit by itself, so parse comes first and lets the error be
    // thrown like the others. The last character of Qt's message, its full stop, makes way for the
    // hint that require adds.
    if (!parser.parse(arguments))
        require(false, parser.errorText().chopped(1));
    // Answers --help and --version and exits, before optionsOf can complain that --data is
    // missing.
    parser.process(arguments);
    require(parser.positionalArguments().isEmpty(),
            "unexpected argument " + parser.positionalArguments().value(0));
    return optionsOf(parser);
}

} // namespace vellinor
