/*
 * Draws a quiz set from a row of the list and finishes its questions for showing. The choosing
 * works on pointers into the list's own records, so corrections made to the whole subject also
 * reach the drawn questions. firstOf then copies the chosen ones, and the ordering, the markup and
 * the downloaded corrections change the copies alone. While the pointers are in use, no paper's
 * records may be added or erased.
 */
#include "core/questions/setBuilder.h"

#include "core/base/text.h"
#include "core/questions/borrowedExplanations.h"
#include "core/questions/markup.h"
#include "core/questions/questionPatch.h"
#include "core/store/userOptions.h"

#include <algorithm>
#include <cmath>

namespace vellinor {
namespace {

// The highest class that orderingClass accepts, so questions put into it come last.
constexpr int lastOrderingClass = 50;
constexpr size_t unlimited = std::numeric_limits<size_t>::max();

// Someone who asks for their hearts or notes gets the hidden questions too, at the end.
bool showsHidden(const QuizFilter& filter)
{
    return filter.kind == QuizFilter::Kind::heartFilter || filter.kind == QuizFilter::Kind::noteFilter;
}

bool isAdmitted(const QuestionKey& key, const QuizFilter& filter, const QuestionMarks& marks)
{
    // The hidden mark is a second test: a question that the star filter lets through is still
    // refused if it is hidden.
    return filter.passes(key, marks) && (showsHidden(filter) || !marks.isHidden(key));
}

QuestionPicks recordsOf(std::span<ListedPaper> papers)
{
    QuestionPicks records;
    for (auto& paper : papers) {
        for (auto& question : paper.paperRecords)
            records.push_back(&question);
    }
    return records;
}

// What a single paper keeps out of its set leaves the paper, and so lends no explanation either.
QuestionPicks drawRow(PaperList& list, int row, const QuizFilter& filter, const QuestionMarks& marks)
{
    const auto isLeftOut = [&](const QuestionRecord& question) {
        return !isAdmitted(question.N, filter, marks);
    };
    if (list.paperAt(row)) {
        ListedPaper& paper = list.listedPapers[row - 1];
        // Erasing comes before the pointers are taken, because it moves the records that they
        // would point to.
        std::erase_if(paper.paperRecords, isLeftOut);
        return recordsOf({&paper, 1});
    }
    QuestionPicks set = row == randomRow ? recordsOf(list.listedPapers) : QuestionPicks();
    // For the random row just the pointers go. The records stay in their papers and so remain part
    // of the subject that explanations are borrowed from.
    std::erase_if(set, [&](const QuestionRecord* question) { return isLeftOut(*question); });
    return set;
}

void demoteHidden(const QuestionPicks& set, const QuestionMarks& marks)
{
    for (QuestionRecord* question : set) {
        if (marks.isHidden(question->N))
            question->SE = QString::number(lastOrderingClass);
    }
}

size_t randomSetSize(const SettingsStore& settings)
{
    const int size = settings.readInteger(option::randomSetSize.key);
    return size > 0 ? size : option::randomSetSize.standard;
}

// A case text that neither neighbour shares is taken to continue the question before it.
bool opensCaseBlock(const QuestionPicks& set, size_t index)
{
    // Take five questions with the case texts none, X, X, Y, none. The first opens a block, the
    // second opens one because the third shares its text, the third and fourth continue it, and
    // the fifth opens the last. The text already includes the subject heading from preparePaper,
    // so neighbours under one heading without a case text of their own also form a block.
    const OptionalText& caseText = set[index]->QQ;
    if (index == 0 || !hasText(caseText))
        return true;
    return index + 1 < set.size() && caseText != set[index - 1]->QQ && caseText == set[index + 1]->QQ;
}

std::vector<QuestionPicks> caseBlocks(const QuestionPicks& set)
{
    std::vector<QuestionPicks> blocks;
    // The question at index 0 opens a block, so blocks.back() has something to return from the
    // start.
    for (size_t index = 0; index < set.size(); ++index) {
        if (opensCaseBlock(set, index))
            blocks.emplace_back();
        blocks.back().push_back(set[index]);
    }
    return blocks;
}

QuestionPicks shuffledInCaseBlocks(const QuestionPicks& set, size_t size, Random& random)
{
    auto blocks = caseBlocks(set);
    shuffleTable(blocks, random);
    QuestionPicks shuffled;
    for (const auto& block : blocks) {
        // Blocks go in whole, so the result can pass the size: with 10 wanted and blocks of 4, it
        // reaches 12. firstOf cuts off the rest.
        if (shuffled.size() <= size)
            shuffled.insert(shuffled.end(), block.begin(), block.end());
    }
    return shuffled;
}

void applyCorrections(const QuestionPicks& questions, const QuizSetSources& sources)
{
    const QJsonObject& builtIn = sources.corrections.mainInfo(sources.edition);
    // A missing file is put in place as an empty object, so that there is a table to read from.
    if (!sources.tables.directory().contains(desktopExplanationsFile))
        sources.tables.hold({{desktopExplanationsFile, QJsonObject()}}, Held::firstRead);
    const QJsonObject explanations = sources.tables.loadObject(desktopExplanationsFile);
    for (QuestionRecord* question : questions) {
        applyPatch(*question, builtIn);
        // The desktop's explanation is set after the built-in patch and so wins over it.
        if (const auto link = textOf(explanations[question->N][u"Link"]))
            question->Link = link;
    }
}

Questions firstOf(const QuestionPicks& set, size_t size)
{
    Questions questions;
    // The span must not be asked for more than it has, and the unlimited size would do just that.
    for (const QuestionRecord* question : std::span(set).first(std::min(set.size(), size)))
        questions.push_back(*question);
    return questions;
}

// The part of the work that needs the whole subject: which questions, and with what explanations.
Questions chooseQuestions(PaperList& list, int row, const QuizFilter& filter, const QuizSetSources& sources)
{
    const QuestionMarks marks(sources.tables);
    QuestionPicks set = drawRow(list, row, filter, marks);
    if (showsHidden(filter))
        demoteHidden(set, marks);

    const bool isRandomSet = list.setLabel(row) == randomSetLabel;
    const size_t size = isRandomSet ? randomSetSize(sources.settings) : unlimited;
    // A random set is shuffled whatever the setting says. For other rows a setting of 0 means
    // shuffle.
    if (isRandomSet || sources.settings.readNumber(option::shuffleQuestions.key) == 0)
        set = shuffledInCaseBlocks(set, size, sources.random);

    // Taken after drawRow, which may have erased records. These pointers lead to the same records
    // as those in the set, so the corrections reach both, and they come first so that borrowing
    // sees corrected explanations.
    const QuestionPicks subject = recordsOf(list.listedPapers);
    applyCorrections(subject, sources);
    borrowExplanations(set, subject);
    return firstOf(set, size);
}

void moveMultipleAnswersLast(Questions& set)
{
    // "B" and an absent answer stay in front, and "AC" goes to the back. The partition is stable,
    // so the shuffled order survives within both groups.
    std::ranges::stable_partition(
        set, [](const auto& question) { return byteLength(question.R.value_or("")) <= 1; });
}

std::optional<double> orderingClass(const QuestionRecord& question)
{
    // A question without an ordering class is in class 0. "7" is a class, but "2.5", "51" and "x"
    // are not.
    const auto number = question.SE ? parseNumber(*question.SE) : 0;
    const bool isClass =
        number && number >= 0 && number <= lastOrderingClass && number == std::floor(*number);
    return isClass ? number : std::nullopt;
}

void orderByClass(Questions& set)
{
    // A question whose ordering class is not valid leaves the set. The stable sort keeps the
    // earlier order inside a class, so answers of several letters come last within their class,
    // not in the whole set.
    std::erase_if(set, [](const auto& question) { return !orderingClass(question); });
    std::ranges::stable_sort(set, {}, orderingClass);
}

bool isIncomplete(const QuestionRecord& question)
{
    // An absent field is not blank, so a question without options passes. Of the options, A to D
    // are looked at.
    const auto isBlank = [](const OptionalText& field) { return field && field->isEmpty(); };
    return isBlank(question.R) || std::ranges::any_of(std::span(question.options).first(4), isBlank);
}

} // namespace

// The order matters: a downloaded correction, for one, neither moves its question nor gets marked up.
QuizSet buildQuizSet(PaperList list, int row, const QuizFilter& filter, const QuizSetSources& sources)
{
    // The list came by value, because choosing changes its records and may erase some.
    Questions set = chooseQuestions(list, row, filter, sources);
    if (filter.kind == QuizFilter::Kind::none)
        moveMultipleAnswersLast(set);
    orderByClass(set);
    std::ranges::for_each(set, applyMarkup);
    const QJsonObject& feed = sources.corrections.downloadedQuestions(sources.tables);
    for (auto& question : set)
        applyPatch(question, feed);
    // preparePaper has already dropped withdrawn questions, but a correction applied since then
    // can withdraw more.
    std::erase_if(set, [](const auto& question) { return question.R == withdrawnAnswer; });
    // One bank in the list is enough for this check. Questions from a list of examination papers
    // alone keep their place even with an empty field.
    if (std::ranges::any_of(list.listedPapers, [](const auto& paper) { return paper.bank.has_value(); }))
        std::erase_if(set, isIncomplete);
    // The stars come from the tallies made when the list was loaded, so they describe the whole
    // row and not just the questions drawn.
    return {.quizArray = std::move(set), .label = list.setLabel(row), .stars = list.tallyOf(row).stars};
}

} // namespace vellinor
