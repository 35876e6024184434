/*
 * Makes a paper's records ready to be asked and answers what a row of the list stands for.
 * preparePaper settles the keys and case texts first, then drops what cannot be asked, and counts
 * the marks last, because marks are looked up by key. The row queries go through paperAt and
 * papersOf, so the random row adds up over all papers and a row beyond the list gives empty
 * results.
 */
#include "core/questions/paperList.h"

namespace vellinor {
namespace {

QString yearText(const CatalogueEntry& paper)
{
    return (paper.A ? QString::number(*paper.A) : QString()) + "年";
}

QString examLabel(const CatalogueEntry& paper)
{
    constexpr std::pair<QStringView, const char*> labels[] = {
        {u"", ""}, {u"1", "(一)"}, {u"2", "(二)"}, {u"3", "(三)"}};
    for (const auto& [number, label] : labels) {
        if (paper.B == number)
            return label;
    }
    return "(四)";
}

// Without a number of its own a record goes by its position, lest several share one key and so their marks.
QuestionKey keyOf(const QuestionRecord& question, const QString& paperId, size_t position)
{
    // An underscore marks a complete key, which stays as it is. In the paper "X", the number "3"
    // becomes "X_3", and a record without a number in second place becomes "X_2".
    if (question.N.contains('_'))
        return question.N;
    return paperId + '_' + (question.N.isEmpty() ? QString::number(position) : question.N);
}

OptionalText caseTextWithSubject(const QuestionRecord& question)
{
    if (!question.subjectPart)
        return question.QQ;
    const QString heading = "科目:" + *question.subjectPart + '\n';
    return hasText(question.QQ) ? heading + '\n' + *question.QQ : heading;
}

void prepareRecords(Questions& records, const QString& paperId)
{
    // Positions start at 1 and are given before anything is erased, so a dropped record does not
    // shift the keys of those after it.
    for (size_t position = 0; auto& question : records) {
        question.N = keyOf(question, paperId, ++position);
        question.QQ = caseTextWithSubject(question);
    }
    // A record with no answer field at all stays, since an absent answer does not equal the
    // withdrawn mark.
    std::erase_if(records, [](const auto& question) {
        return !question.Q || effectiveAnswer(question) == withdrawnAnswer;
    });
}

PaperTally tallyMarks(const Questions& questions, const QuestionMarks& marks)
{
    PaperTally tally;
    for (const auto& question : questions) {
        tally.heartCount += marks.hasHeart(question.N);
        tally.noteCount += marks.hasNote(question.N);
        tally.stars += {.starCount = marks.starLevel(question.N), .allStarCount = maxStars};
    }
    return tally;
}

} // namespace

const ListedPaper* PaperList::paperAt(int row) const
{
    // With three papers rowCount is 4, and rows 1 to 3 lead to the indexes 0 to 2. The pointer
    // goes into the vector, so it holds until the list changes.
    return row > randomRow && row < rowCount() ? &listedPapers[row - 1] : nullptr;
}

std::span<const ListedPaper> PaperList::papersOf(int row) const
{
    if (const ListedPaper* paper = paperAt(row))
        return {paper, 1};
    return row == randomRow ? std::span(listedPapers) : std::span<const ListedPaper>();
}

PaperTally PaperList::tallyOf(int row) const
{
    PaperTally total;
    for (const auto& paper : papersOf(row)) {
        total.heartCount += paper.tally.heartCount;
        total.noteCount += paper.tally.noteCount;
        total.stars += paper.tally.stars;
    }
    return total;
}

std::vector<QuestionKey> PaperList::keysOf(int row) const
{
    std::vector<QuestionKey> keys;
    for (const auto& paper : papersOf(row)) {
        for (const auto& question : paper.paperRecords)
            keys.push_back(question.N);
    }
    return keys;
}

QString PaperList::rowLabel(int row) const
{
    const ListedPaper* paper = paperAt(row);
    if (!paper || paper->bank)
        return setLabel(row);
    const CatalogueEntry& entry = paper->entry;
    return yearText(entry) + (entry.B.isEmpty() ? "考古題" : "第" + entry.B + "次考古題");
}

QString PaperList::setLabel(int row) const
{
    const ListedPaper* paper = paperAt(row);
    if (!paper)
        return randomSetLabel;
    return paper->bank ? paper->bank->Title : yearText(paper->entry) + examLabel(paper->entry);
}

OptionalText effectiveAnswer(const QuestionRecord& question)
{
    // The question text decides first, so a continuation counts as withdrawn even when it has
    // answer letters.
    return question.Q && question.Q->contains(continuationMark) ? withdrawnAnswer.toString() : question.R;
}

ListedPaper preparePaper(CatalogueEntry entry, Questions records, const QuestionMarks& marks)
{
    prepareRecords(records, entry.P);
    // The tally needs the keyed records, so it is taken before they are moved into the result.
    const PaperTally tally = tallyMarks(records, marks);
    return {.entry = std::move(entry), .paperRecords = std::move(records), .tally = tally};
}

} // namespace vellinor
