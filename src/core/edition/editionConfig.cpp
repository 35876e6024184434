/*
 * Builds the configuration of an edition from the files in its directory. mainInfo starts from the
 * defaults of EditionConfig, fills the catalogue and then overrides the addresses. A catalogue
 * that does not load throws, while an address that is absent keeps its default. The catalogue is
 * one list of own subjects, entrance subjects and question banks, in that order, told apart by
 * their category fields.
 */
#include "core/edition/editionConfig.h"

#include "core/base/text.h"
#include "core/edition/editionFile.h"

#include <stdexcept>

namespace vellinor {
namespace {

constexpr auto catalogueFile = "catalogue.json";

struct Subtitle {
    const char* category;
    const char* subject;
    const char* text;
};

// Looked up by category and subject together, since both entrance categories use the same subject
// names. The first two rows match only while input_appTitle is "Vellinor".
constexpr Subtitle subtitles[] = {
    {"Vellinor", "基礎醫學", "包括解剖學、生理學、病理學、藥理學、微生物學與免疫學"},
    {"Vellinor", "基本護理學", "包括護理原理、護理技術與護理行政"},
    {twoYearCategory, "護理類 專業科目(一)", "解剖生理學"},
    {twoYearCategory, "護理類 專業科目(二)", "基本護理學"},
    {fourYearCategory, "護理類 專業科目(一)", "生物(B)"},
    {fourYearCategory, "護理類 專業科目(二)", "健康與護理"},
};

QJsonArray loadCatalogue(const Directory& edition)
{
    QString reason = edition.contains(catalogueFile) ? "it cannot be read" : "it is missing";
    if (const auto bytes = edition.read(catalogueFile)) {
        // Set before parsing, because parseJson changes the reason only when it fails: a file that
        // holds an object ends with this one.
        reason = "it is not an array";
        if (const QJsonValue catalogue = parseJson(*bytes, &reason); catalogue.isArray())
            return catalogue.toArray();
    }
    const QString problem = edition.pathOf(catalogueFile) + " does not load: " + reason +
                            "; mend it, or name another edition with --edition";
    throw std::runtime_error(problem.toStdString());
}

CatalogueEntry readEntry(const QJsonObject& json, const QString& category)
{
    // An absent field reads as an empty text; for P that means readEntries drops the entry.
    const auto text = [&](const QString& field) { return textOf(json[field]).value_or(QString()); };
    CatalogueEntry entry{
        .B = text("B"), .C = text("C"), .P = text("P"), .T = category, .version = text("版本")};
    // Without a number, A keeps its default.
    if (const auto year = numberOf(json["A"]))
        entry.A = wholePart(*year);
    for (const auto& subtitle : subtitles) {
        if (entry.T == subtitle.category && entry.C == subtitle.subject)
            entry.subtitle = subtitle.text;
    }
    return entry;
}

std::vector<CatalogueEntry> readEntries(const Directory& edition, const QString& ownCategory)
{
    std::vector<CatalogueEntry> entries;
    // These have to come first, as bookList takes the app's own subjects from the head of the
    // list.
    for (const auto& entry : loadCatalogue(edition))
        entries.push_back(readEntry(entry.toObject(), ownCategory));
    for (const auto& entry : loadEditionFile(edition, "entrance.json").toArray()) {
        const bool isTwoYear = entry.toObject().value("P").toString().contains("nurse2y");
        entries.push_back(readEntry(entry.toObject(), isTwoYear ? twoYearCategory : fourYearCategory));
    }
    // T stays empty for these two, and their P keeps them from being erased below.
    for (const char* subject : {downloadedBanksSubject, ownBanksSubject})
        entries.push_back({.B = bankCategory, .C = subject, .P = "myQuiz"});
    // This also removes array elements that are no objects, since toObject() makes them empty.
    std::erase_if(entries, [](const auto& entry) { return entry.P.isEmpty(); });
    return entries;
}

void readAddresses(EditionConfig& config, const QJsonObject& addresses)
{
    // The pairs hold references, so assigning to address in the loop writes into config.
    const std::pair<const char*, QString&> fields[] = {
        {"service", config.service},
        {"customerHeader", config.customerHeader},
        {"iOSAppId", config.input_iOSAppId},
        {"forms", config.input_forms},
        {"quizReport", config.input_quizReport},
        {"facebookGroup", config.facebookGroup},
        {"webSearch", config.webSearch},
        {"questionSearch", config.questionSearch},
        {"symbols", config.symbols},
    };
    for (const auto& [key, address] : fields)
        address = textOf(addresses[key]).value_or(address);
    // Matched by position. A slot without a text in the file, such as the third when the file
    // lists two, keeps its default; unlike above, a number is not taken as text.
    for (int index = 0; QString & address : config.dictionaries)
        address = addresses["dictionaries"][index++].toString(address);
}

} // namespace

EditionConfig mainInfo(const Directory& edition)
{
    EditionConfig config;
    config.input_level0ccc = readEntries(edition, config.input_appTitle);
    readAddresses(config, loadEditionFile(edition, "addresses.json").toObject());
    return config;
}

} // namespace vellinor
