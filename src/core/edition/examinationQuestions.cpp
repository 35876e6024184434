/*
 * Builds the question table of a selection. The catalogue is filtered by category or subject
 * position, each paper that passes is fetched through a PaperShelf, and the fixed corrections are
 * then written into the table's copies. The shelf keeps the uncorrected questions, so each call
 * corrects fresh copies. importMissingPapers works on such a table afterwards and fills papers
 * that came out empty.
 */
#include "core/edition/examinationQuestions.h"

#include "core/base/text.h"
#include "core/edition/bookList.h"
#include "core/edition/editionFile.h"
#include "core/edition/paperImport.h"

#include <QDebug>
#include <QRegularExpression>

namespace vellinor {
namespace {

// The 3 of "113_1_3" and of "112110_3103".
std::optional<int> subjectPosition(const QString& paperId)
{
    // The (?| group gives the digit of either form the capture number 1, so one captured(1) serves
    // both.
    static const QRegularExpression form(R"(^(?|\d+_\d+_(\d)|\d{6}_(\d)\d{3})$)");
    const auto match = form.match(paperId);
    return match.hasMatch() ? std::optional(match.captured(1).toInt()) : std::nullopt;
}

bool isOfSubject(const CatalogueEntry& paper, int position, const std::vector<CatalogueEntry>& catalogue)
{
    // A position carried by the id decides alone. Otherwise the subject is compared with that of
    // the catalogue entry at the position, counted from 1, so the catalogue must begin with one
    // entry for each subject in order: position 2 looks at catalogue[1].
    if (const auto carried = subjectPosition(paper.P))
        return carried == position;
    return position <= std::ssize(catalogue) && paper.C == catalogue[position - 1].C;
}

bool isEntranceExam(const Selection& selection)
{
    return selection.select0 == twoYearCategory || selection.select0 == fourYearCategory;
}

bool isInChosenGroup(const CatalogueEntry& paper, const EditionConfig& config, const Selection& selection)
{
    if (isEntranceExam(selection))
        return paper.T == selection.select0;
    // A select11 outside 1 to ownSubjectCount selects the last position, ownSubjectCount.
    const bool namesSubject = selection.select11 >= 1 && selection.select11 <= ownSubjectCount;
    return paper.T == config.input_appTitle &&
           isOfSubject(paper, namesSubject ? selection.select11 : ownSubjectCount, config.input_level0ccc);
}

Questions loadPaper(const Directory& edition, const QString& paperId)
{
    const QString file = "papers/" + paperId + ".json";
    const QJsonValue paper = loadEditionFile(edition, file);
    // An object is valid JSON, so loadEditionFile lets it pass without a word; toArray() below
    // then makes it an empty paper.
    if (paper.isObject())
        qInfo().noquote() << edition.pathOf(file) << "does not load: it is not an array";
    return readQuestions(paper.toArray());
}

QuestionRecord* recordAt(Questions& paper, const QJsonValue& position)
{
    // Positions count from 1. One that is missing or no number becomes 0, which is out of range
    // and yields null.
    const int number = wholePart(numberOf(position).value_or(0));
    return number >= 1 && number <= std::ssize(paper) ? &paper[number - 1] : nullptr;
}

void applyFixedCorrection(Questions& paper, const QJsonValue& correction)
{
    QuestionRecord* record = recordAt(paper, correction[u"position"]);
    if (!record)
        return;
    const QString field = correction[u"field"].toString();
    // A literal text wins over copyFrom. The copy goes through the record's JSON form to find the
    // field by name, and takes the source as earlier corrections left it, so their order counts.
    if (const auto text = textOf(correction[u"text"]))
        setField(*record, field, text);
    else if (const QuestionRecord* source = recordAt(paper, correction[u"copyFrom"]))
        setField(*record, field, textOf(toJson(*source).value(field)));
}

} // namespace

Questions PaperShelf::paper(const Directory& edition, const QString& paperId)
{
    const FileStamp stamp = edition.stampOf("papers/" + paperId + ".json");
    auto found = papers.find(paperId);
    // A default stamp cannot show that a file is unchanged, so such a paper is decoded at every
    // request.
    if (found == papers.end() || found->second.stamp != stamp || stamp == FileStamp{})
        found = papers.insert_or_assign(paperId, Decoded{stamp, loadPaper(edition, paperId)}).first;
    return found->second.questions;
}

void PaperShelf::keepOnly(const QStringList& paperIds)
{
    std::erase_if(papers, [&](const auto& paper) { return !paperIds.contains(paper.first); });
}

QuestionTable examinationQuestions(const Directory& edition, const EditionConfig& config,
                                   const Selection& selection, PaperShelf* shelf)
{
    PaperShelf once;
    PaperShelf& used = shelf ? *shelf : once;
    QuestionTable table;
    QStringList chosen;
    for (const auto& paper : config.input_level0ccc) {
        if (isInChosenGroup(paper, config, selection)) {
            table[paper.P] = used.paper(edition, paper.P);
            chosen << paper.P;
        }
    }
    // Lets go of the papers of the group asked for before.
    used.keepOnly(chosen);
    for (const QJsonValue correction : loadEditionFile(edition, "fixedCorrections.json").toArray()) {
        if (const auto paper = table.find(correction[u"paper"].toString()); paper != table.end())
            applyFixedCorrection(paper->second, correction);
    }
    return table;
}

void importMissingPapers(QuestionTable& table, const Directory& edition, const EditionConfig& config,
                         const Selection& selection, TableStore& tables)
{
    if (isEntranceExam(selection))
        return;
    for (const auto& paper : config.input_level0ccc) {
        // The lookup adds an empty entry for a paper that the table lacks, so that paper is
        // imported too.
        if (paper.C == selection.select1 && table[paper.P].empty())
            table[paper.P] = importPaperText(paper.P, edition, tables);
    }
}

} // namespace vellinor
