// Saves every screen and panel of the app, for each device and theme; see scripts/screenshots.
#include "driver/cannedServer.h"
#include "driver/offscreenProcess.h"
#include "screenshots/livedInUser.h"
#include "screenshots/strip.h"
#include "screenshots/tour.h"

#include <QCommandLineParser>
#include <QDir>

#include <cstdio>
#include <filesystem>

using namespace vellinor;

namespace {

// One round of pictures: a device in one theme, with scale multiplying the pixels of its screen.
struct Look {
    Device device;
    bool isDark = false;
    int scale = 1;

    // The name, such as "iphone-dark", is also the directory of the pictures, the text that --only
    // is matched against and the key in composeStrip, so these change together.
    QString name() const { return device.name.data() + QString(isDark ? "-dark" : "-light"); }
};

// The shipped edition, with all of its outside pages at that address.
void writeEdition(const ScratchDirectory& edition, const QString& site)
{
    using enum std::filesystem::copy_options;
    std::filesystem::copy(AppDriver::shippedEdition().toStdString(), edition.path().toStdString(),
                          recursive | overwrite_existing);
    // Written after the copy, which overwrites existing files and could otherwise put the shipped
    // addresses back.
    edition.writeTable("addresses.json",
                       QJsonObject{{"dictionaries", QJsonArray{site, site, site, site, site}},
                                   {"webSearch", site},
                                   {"forms", site},
                                   {"quizReport", site + "/?question="}});
}

// All documents are written before the app starts, so that it finds them on its first read. The
// theme goes in as page07_mode11, 0.95 for dark and 0 for light.
void launch(AppDriver& app, const Look& look, const QString& site)
{
    writeEdition(app.edition, site);
    writeLivedInUser(app.documents);
    app.documents.write("page07_mode11", look.isDark ? "0.95" : "0");
    app.launch({.device = look.device, .screen = look.device.screen * look.scale, .hasWebEngine = true});
}

void shootTour(const Look& look, QDir directory)
{
    CannedServer site;
    site.reply = {.body = "<!doctype html><body style='margin: 0; height: 100vh; display: grid; "
                          "place-items: center; background: linear-gradient(white, lightsteelblue)'>網頁"};
    // Emptied first, because a picture left from an earlier run under another number could be the
    // one that composeStrip finds.
    directory.removeRecursively();
    directory.mkpath(directory.absolutePath());
    int count = 0;
    // Each area gets a new app with newly written documents, so nothing done in one area shows in
    // the next. The count runs on across areas, which keeps the numbers in the names unique.
    for (const Area visit : areasOfTour()) {
        AppDriver app;
        app.checksEveryFrame = false;
        launch(app, look, site.url());
        visit(app, [&](const QString& name) {
            app.advance(600ms);
            app.screenshot(
                directory.filePath(QString("%1-%2.png").arg(++count, 2, 10, QChar('0')).arg(name)));
        });
        // The exception ends the whole run, not just this look; the pictures already saved stay.
        if (const QStringList missing = app.console().filter("Missing artwork"); !missing.isEmpty())
            throw std::runtime_error(missing.first().toStdString());
    }
    std::printf("%d pictures in %s\n", count, qUtf8Printable(directory.path()));
}

void composeStrip(const QDir& output)
{
    // The order here is the order in which the pictures are handed to stripOf.
    const std::pair<const char*, const char*> chosen[] = {{"iphone-light", "home"},
                                                          {"iphone-light", "papers-unfinished"},
                                                          {"iphone-light", "explanation"},
                                                          {"iphone-light", "result"},
                                                          {"iphone-dark", "figure-below-answered"}};
    std::vector<QImage> pictures;
    for (const auto& [look, name] : chosen) {
        // The digit before the hyphen ties the name to the number: "05-home.png" fits "home", but
        // "05-papers-home.png" would not.
        const auto files = QDir(output.filePath(look)).entryInfoList({QString("*[0-9]-%1.png").arg(name)});
        // A run narrowed by --only may lack a picture, and then no strip is made and the run still
        // succeeds. Looks that were not taken again supply their pictures from an earlier run.
        if (files.isEmpty())
            return;
        pictures.emplace_back(files.first().filePath());
    }
    // PNG loses nothing at any quality, and 0 asks Qt for the smallest file.
    if (!stripOf(pictures).save(output.filePath("screenshots.png"), nullptr, 0))
        throw std::runtime_error("cannot save the strip");
}

void run(const QCommandLineParser& options)
{
    const QDir output(options.value("output"));
    for (const Device& device : device::all) {
        for (const bool isDark : {false, true}) {
            // toInt gives 0 for text that is no number, which becomes a scale of 1, as does
            // anything below 1.
            const Look look{device, isDark, std::max(options.value("scale").toInt(), 1)};
            // Without --only the value is empty, and every name contains the empty string, so all
            // looks are taken. "dark" takes that theme on each device.
            if (look.name().contains(options.value("only")))
                shootTour(look, output.filePath(look.name()));
        }
    }
    composeStrip(output);
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before the options, since QCoreApplication::arguments() needs an application to exist.
    const OffscreenProcess process(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    options.addOptions({{"output", "Where the pictures go.", "DIR", "build/screenshots"},
                        {"only", "A device, a theme or both, such as iphone-dark.", "LOOK"},
                        {"scale", "Pixels to each pixel of the device's screen.", "N", "1"}});
    options.process(QCoreApplication::arguments());
    try {
        run(options);
    } catch (const std::exception& failure) {
        // Failed copies of the edition, missing artwork and a strip that cannot be saved all end
        // here, with an exit status that a calling script can test.
        std::fprintf(stderr, "The tour stopped: %s\n", failure.what());
        return 1;
    }
}
