/*
 * Builds the list for a selection: it narrows the catalogue to the wanted years, gathers a table
 * of questions by paper id, and turns either the subject's catalogue entries or the user's banks
 * into listed papers. Both ways meet in listPaper, which prepares the records and counts their
 * marks. loadPaperList sees to the star file before the counting and saves the star summary after
 * it, since the summary is made from the finished tallies.
 */
#include "core/questions/paperLoading.h"

#include "core/banks/bankFiles.h"
#include "core/edition/examinationQuestions.h"
#include "core/store/userOptions.h"

#include <algorithm>

namespace vellinor {
namespace {

// How many years back the list reaches; nothing when it shows them all.
std::optional<double> yearRange(const SettingsStore& settings)
{
    double years = settings.readNumber(option::years.key);
    // A reading of 0 counts as no choice, so the standard is held in its place, even when the list
    // is not limited.
    if (years == 0) {
        years = option::years.standard;
        settings.hold(option::years.key, years, Held::firstRead);
    }
    return settings.readNumber(option::limitYears.key) == 1 ? std::optional(years) : std::nullopt;
}

std::vector<CatalogueEntry> workingCatalogue(const PaperSources& sources)
{
    // This is a copy, because the erasures below must not touch the configuration.
    auto ccc = sources.config.input_level0ccc;
    if (const auto years = yearRange(sources.settings)) {
        // Entries without a year go first, as the lines below read the year of whatever is left.
        // The newest year is taken from the front entry, which relies on the catalogue starting
        // with it. With 112 in front and a range of 5, 108 stays and 107 goes, since 112 - 107 is
        // not below 5.
        std::erase_if(ccc, [](const auto& entry) { return !entry.A; });
        const int newest = ccc.empty() ? 0 : *ccc.front().A;
        std::erase_if(ccc, [&](const auto& entry) { return newest - *entry.A >= *years; });
    }
    return ccc;
}

QuestionTable editionQuestions(const PaperSources& sources, const Selection& selection)
{
    QuestionTable table;
    if (selection.select0 != bankCategory)
        table = examinationQuestions(sources.edition, sources.config, selection, sources.shelf);
    if (sources.isDesktop)
        importMissingPapers(table, sources.edition, sources.config, selection, sources.tables);
    return table;
}

ListedPaper listPaper(const PaperSources& sources, const CatalogueEntry& entry, Questions records)
{
    // The copy is taken before preparePaper rewrites the keys and erases records, because
    // proofreading needs them as they were stored.
    Questions stored = sources.isDesktop ? records : Questions();
    ListedPaper paper = preparePaper(entry, std::move(records), QuestionMarks(sources.tables));
    paper.storedRecords = std::move(stored);
    return paper;
}

PaperList listPapers(const PaperSources& sources, const std::vector<CatalogueEntry>& ccc, QuestionTable table,
                     const QString& subject)
{
    PaperList list;
    for (const auto& entry : ccc) {
        if (entry.C != subject)
            continue;
        // The last version that is not empty wins, and it counts even if its paper has no
        // questions to list.
        if (!entry.version.isEmpty())
            list.cccVersion = entry.version;
        // The records are moved out and an empty list is left behind, so a second entry with the
        // same id would not list the paper twice.
        if (Questions records = std::exchange(table[entry.P], {}); !records.empty())
            list.listedPapers.push_back(listPaper(sources, entry, std::move(records)));
    }
    return list;
}

// What both kinds of bank entry come down to, so that listBanks can treat them alike.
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

ListedPaper listBank(const PaperSources& sources, const BankRow& bank, Questions records)
{
    // The bank is noted before listPaper copies the records, so the stored ones carry it too.
    for (auto& record : records)
        record.Y = bank.path;
    // The made-up paper id gives the records their keys: number 3 of the bank 7 becomes
    // "myQuiz_7_3", unless the record already has a full key.
    ListedPaper paper = listPaper(sources, {.P = "myQuiz_" + bank.path}, std::move(records));
    paper.bank = bank;
    return paper;
}

template <typename Entry>
PaperList listBanks(const PaperSources& sources, std::vector<Entry> entries)
{
    // The list is tidied with the next changes, but a tidying that fails alone goes unsaid.
    if (std::erase_if(entries,
                      [&](const Entry& entry) { return isBankGone(sources.tables, storedBank(entry).file); }))
        holdBankList(sources.tables, entries, Held::firstRead);

    PaperList list;
    for (const Entry& entry : entries) {
        const StoredBank bank = storedBank(entry);
        // A bank that yields no records gets no row, but stays in the user's list of banks.
        if (Questions records = loadBank(sources.tables, bank.file); !records.empty())
            list.listedPapers.push_back(listBank(sources, bank.row, std::move(records)));
    }
    return list;
}

PaperList listSelection(const PaperSources& sources, const Selection& selection)
{
    const auto ccc = workingCatalogue(sources);
    QuestionTable table = editionQuestions(sources, selection);
    if (selection.select0 != bankCategory)
        return listPapers(sources, ccc, std::move(table), selection.select1);
    if (selection.select1 == ownBanksSubject)
        return listBanks(sources, loadOwnBankList(sources.tables));
    if (selection.select1 == downloadedBanksSubject)
        return listBanks(sources, loadDownloadedBankList(sources.tables));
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
    // If the star file does not load as an object, an empty one takes its place before the marks
    // are read.
    if (!sources.tables.load(starsFile).isObject())
        sources.tables.hold({{starsFile, QJsonObject()}}, Held::firstRead);
    PaperList list = listSelection(sources, selection);
    // The list of own banks shows no stars, so it leaves alone the summary that it would share with a
    // subject.
    if (selection.select1 != ownBanksSubject)
        saveStars(sources.tables, selection.select11, list);
    return list;
}

} // namespace vellinor
