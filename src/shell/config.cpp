/*
 * Turns the command line into a Config or a refusal. parseCommandLine reads the options and
 * answers help and version itself, then leaves the values to configOf and its helpers. Bad input
 * goes through refuse, which throws a message written for the user, so a Config that is returned
 * has passed these checks. Screen, edition and service stay empty when they are not given, and
 * whoever uses the Config fills in the default.
 */
#include "shell/config.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>
#include <stdexcept>

namespace vellinor {
namespace {

// Serves as a printf format whose %s takes the default directory, so a literal percent sign added
// here must be doubled.
constexpr auto usage = R"(Usage: vellinor [options]
Practise multiple-choice questions from past exam papers.

  --device NAME    android (the default; Escape is the back key), iphone,
                   or desktop (the authors' mode)
  --screen WxH     window size in pixels (default: the device's, fitted to the monitor)
  --documents DIR  where stars, notes and settings are kept (default: %s)
  --edition DIR    the papers and their catalogue (default: the shipped samples)
  --service URL    base address of the web service (default: the edition's)
  --help           show this help
  --version        show the version
)";

[[noreturn]] void refuse(const QString& problem)
{
    throw std::runtime_error(problem.toStdString());
}

QString defaultDocuments()
{
    // GenericDataLocation contains no application name, so the path does not depend on main having
    // set one, which it does only after parsing.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Vellinor/documents";
}

Device deviceNamed(const QString& name)
{
    // The match is exact: "android" is found, "Android" is refused.
    const auto* found = std::ranges::find(device::all, name.toStdString(), &Device::name);
    if (found == std::end(device::all))
        refuse("there is no device \"" + name + "\"; choose android, iphone or desktop");
    return *found;
}

QSize screenOf(const QString& text)
{
    const auto match = QRegularExpression(R"(^(\d+)x(\d+)$)").match(text);
    // Text that does not match leaves both captures empty, and toInt turns these into 0, as it
    // does a number too large for an int. The range check below thus refuses "390", "axb" and
    // "50x844" alike.
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (std::min(size.width(), size.height()) < 100 || std::max(size.width(), size.height()) > 8000)
        refuse("--screen takes a width and a height from 100 to 8000, such as 390x844");
    return size;
}

QString serviceOf(const QString& text)
{
    const QUrl url(text);
    if ((url.scheme() != "http" && url.scheme() != "https") || url.host().isEmpty())
        refuse("--service takes an http or https address, such as http://127.0.0.1:8642");
    return text;
}

Config configOf(const QCommandLineParser& parser)
{
    Config config{.device = deviceNamed(parser.value("device")),
                  .documents = parser.value("documents"),
                  .edition = parser.value("edition")};
    // Leaving the option out yields the default path, so this is empty only when an empty value
    // was given.
    if (config.documents.isEmpty())
        refuse("--documents takes the path of a directory");
    if (parser.isSet("screen"))
        config.screen = screenOf(parser.value("screen"));
    if (parser.isSet("service"))
        config.service = serviceOf(parser.value("service"));
    return config;
}

} // namespace

std::optional<Config> parseCommandLine(const QStringList& arguments, const QString& version)
{
    QCommandLineParser parser;
    parser.addOptions({{"device", {}, "NAME", "android"},
                       {"screen", {}, "WxH"},
                       {"documents", {}, "DIR", defaultDocuments()},
                       {"edition", {}, "DIR"},
                       {"service", {}, "URL"},
                       QCommandLineOption("help"),
                       QCommandLineOption("version")});
    // parse only reports an error, where QCommandLineParser::process would print it and exit; this
    // way it reaches the caller as an exception.
    if (!parser.parse(arguments))
        refuse(parser.errorText() + " See --help.");
    if (!parser.positionalArguments().isEmpty())
        refuse("Unexpected argument '" + parser.positionalArguments().first() + "'. See --help.");

    // Answered before configOf checks any value, so --help works even beside an unknown device
    // name.
    if (parser.isSet("help"))
        std::printf(usage, qUtf8Printable(defaultDocuments()));
    else if (parser.isSet("version"))
        std::printf("Vellinor %s\n", qUtf8Printable(version));
    else
        return configOf(parser);
    return std::nullopt;
}

} // namespace vellinor
