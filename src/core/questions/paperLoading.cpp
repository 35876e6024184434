#include "core/questions/paperLoading.h"

#include "core/banks/bankFiles.h"
#include "core/edition/examinationQuestions.h"

#include <algorithm>

namespace vellinor {
namespace {

// How many years back the list reaches; nothing when it shows them all.
std::optional<double> yearRange(const SettingsStore& settings)
{
    constexpr auto yearsKey = "setting_selectRangeNum";
    constexpr double defaultYears = 5;
    double years = settings.readNumber(yearsKey);
    if (years == 0) {
        years = defaultYears;
        settings.writeSetting(yearsKey, years);
    }
    return settings.readNumber("setting_selectRange") == 1 ? std::optional(years) : std::nullopt;
}

std::vector<CatalogueEntry> workingCatalogue(const PaperSources& sources)
{
    auto ccc = sources.config.input_level0ccc;
    if (const auto years = yearRange(sources.settings)) {
        std::erase_if(ccc, [](const auto& entry) { return !entry.A; });
        const int newest = ccc.empty() ? 0 : *ccc.front().A;
        std::erase_if(ccc, [&](const auto& entry) { return newest - *entry.A >= *years; });
    }
    return ccc;
}

PaperList listPapers(const std::vector<CatalogueEntry>& ccc, QuestionTable table, const QString& subject,
                     const QuestionMarks& marks)
{
    PaperList list;
    for (const auto& entry : ccc) {
        if (entry.C != subject)
            continue;
        if (!entry.version.isEmpty())
            list.cccVersion = entry.version;
        if (Questions records = std::exchange(table[entry.P], {}); !records.empty())
            list.listedPapers.push_back(preparePaper(entry, std::move(records), marks));
    }
    return list;
}

struct StoredBank {
    BankRow row;
    QString file;
};

StoredBank storedBank(const OwnBankEntry& bank)
{
    return {{.Title = bank.title, .path = QString::number(bank.id), .code = bank.code}, ownBankFile(bank.id)};
}

StoredBank storedBank(const SharedBankEntry& bank)
{
    return {{.Title = bank.fileName, .path = bank.code, .code = bank.code}, downloadedBankFile(bank.code)};
}

ListedPaper prepareBank(const BankRow& bank, Questions records, const QuestionMarks& marks)
{
    for (auto& record : records)
        record.Y = bank.path;
    ListedPaper paper = preparePaper({.P = "myQuiz_" + bank.path}, std::move(records), marks);
    paper.bank = bank;
    return paper;
}

template <typename Entry>
PaperList listBanks(std::vector<Entry> entries, TableStore& tables, const QuestionMarks& marks)
{
    std::erase_if(entries, [&](const Entry& entry) { return isBankGone(tables, storedBank(entry).file); });
    saveBankList(tables, entries);

    PaperList list;
    for (const Entry& entry : entries) {
        const StoredBank bank = storedBank(entry);
        if (Questions records = loadBank(tables, bank.file); !records.empty())
            list.listedPapers.push_back(prepareBank(bank.row, std::move(records), marks));
    }
    return list;
}

QuestionTable editionQuestions(const PaperSources& sources, const Selection& selection)
{
    QuestionTable table;
    if (selection.select0 != bankCategory)
        table = examinationQuestions(sources.edition, sources.config, selection);
    if (sources.importsFromText)
        importMissingPapers(table, sources.edition, sources.config, selection, sources.tables);
    return table;
}

PaperList listSelection(const PaperSources& sources, const Selection& selection)
{
    const auto ccc = workingCatalogue(sources);
    const QuestionMarks marks(sources.tables);
    QuestionTable table = editionQuestions(sources, selection);
    if (selection.select0 != bankCategory)
        return listPapers(ccc, std::move(table), selection.select1, marks);
    if (selection.select1 == ownBanksSubject)
        return listBanks(loadOwnBankList(sources.tables), sources.tables, marks);
    if (selection.select1 == downloadedBanksSubject)
        return listBanks(loadDownloadedBankList(sources.tables), sources.tables, marks);
    return {};
}

void saveStars(TableStore& tables, int position, const PaperList& list)
{
    std::vector<PaperStars> papers;
    for (const auto& paper : list.listedPapers)
        papers.push_back({paper.entry.P, paper.tally.stars});
    saveStarSummary(tables, position, papers);
}

} // namespace

PaperList loadPaperList(const PaperSources& sources, const Selection& selection)
{
    PaperList list = listSelection(sources, selection);
    if (!sources.tables.load(starsFile).isObject())
        sources.tables.save(starsFile, QJsonObject());
    // The list of own banks shows no stars, so it leaves alone the summary that it would share with a
    // subject.
    if (selection.select1 != ownBanksSubject)
        saveStars(sources.tables, selection.select11, list);
    return list;
}

} // namespace vellinor
