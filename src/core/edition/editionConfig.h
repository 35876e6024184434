// What makes the app one edition: its categories, its catalogue of papers and its outside addresses.
#pragma once

#include "core/store/directory.h"

#include <QStringList>

#include <array>

namespace vellinor {

inline constexpr auto twoYearCategory = "二技統測考古題";
inline constexpr auto fourYearCategory = "四技二專統測考古題";
inline constexpr auto bankCategory = "自訂題庫";
inline constexpr auto downloadedBanksSubject = "我下載的試題";
inline constexpr auto ownBanksSubject = "我製作的試題";

// One paper of the catalogue.
struct CatalogueEntry {
    std::optional<int> A; // year of the exam, in the Republic of China era
    QString B;            // number of the exam within its year; empty for an exam held once a year
    QString C;            // subject
    QString P;            // paper id
    QString T;            // category
    QString subtitle;
    QString version; // the field 版本
};

// Red, green and blue, each from 0 to 1.
struct AccentColor {
    double rgb1 = 0;
    double rgb2 = 0;
    double rgb3 = 0;

    bool operator==(const AccentColor&) const = default;
};

struct EditionConfig {
    QString input_appTitle = "Vellinor";
    QStringList input_titleText = {input_appTitle, twoYearCategory, fourYearCategory, bankCategory};
    std::vector<CatalogueEntry> input_level0ccc;
    QString input_androidAppPackageName = "com.Tessavond";
    QString input_selectYearText = "年";
    AccentColor input_startColor = {253 / 255.0, 149 / 255.0, 186 / 255.0};
    QString dataVersion = "1.6";

    // addresses.json can replace each of these.
    QString service = "http://127.0.0.1:8642";
    QString customerHeader = "Vellinor";
    QString input_iOSAppId = "0000000000";
    QString input_forms = "https://example.org/vellinor/feedback";
    QString input_quizReport = "https://example.org/vellinor/report?question=";
    QString facebookGroup = "https://example.org/vellinor/group";
    std::array<QString, 5> dictionaries = {
        "https://dictionary.cambridge.org", "https://dict.cn", "https://tw.dictionary.search.yahoo.com",
        "https://www.oxfordlearnersdictionaries.com", "https://translate.google.com"};
    QString webSearch = "https://www.google.com";
    QString questionSearch = "https://example.org/vellinor/questions";
    QString symbols = "https://example.org/vellinor/symbols";
};

// The configuration of the edition in that directory, its two bank entries included.
// Throws std::runtime_error, which says why, when catalogue.json is missing or broken.
EditionConfig mainInfo(const Directory& edition);

} // namespace vellinor
