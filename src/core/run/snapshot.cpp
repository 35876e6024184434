/*
 * Writes an unfinished run to five JSON files and reads it back. holdSnapshot() chooses the files
 * by scope and hands them to the tables in a single hold(). restoreSnapshot() reads the set first,
 * because the orders, replies and place are checked against it; an order or reply that does not
 * fit is replaced by a default instead of failing the restore. Orders and replies belong to a
 * question by their index alone, so they are valid only beside the set they were made for.
 */
#include "core/run/snapshot.h"

#include "core/base/text.h"

#include <algorithm>

namespace vellinor {
namespace {

constexpr auto summaryFile = "continueQuiz.json";
constexpr auto setFile = "continueQuizArray.json";
constexpr auto ordersFile = "continueQuizSequence.json";
constexpr auto repliesFile = "repliedOptions.json";
constexpr auto wrongFile = "wrongQuizArray.json";

// The files count options from 1.
QJsonArray optionsJson(const std::vector<int>& options)
{
    // Options 0 and 2 are written as 1 and 3; readOptions() takes the 1 off again.
    QJsonArray json;
    for (const int option : options)
        json.append(option + 1);
    return json;
}

// Empty unless these are different options of the question.
std::vector<int> readOptions(const QJsonArray& json, const QuestionRecord& question)
{
    std::vector<int> options;
    for (const auto& entry : json) {
        const int number = entry.toInt();
        // toInt() gives 0 for anything but a whole number, so the range check refuses that too.
        // One bad or repeated entry voids the whole list, as the rest would be a different answer
        // or order.
        if (number < 1 || number > question.optionCount() || std::ranges::count(options, number - 1) > 0)
            return {};
        options.push_back(number - 1);
    }
    return options;
}

QJsonArray ordersJson(const AnswerSheet& sheet)
{
    QJsonArray json;
    for (const auto& order : sheet.optionSequence)
        json.append(optionsJson(order));
    return json;
}

OptionOrder readOrder(const QJsonValue& json, const QuestionRecord& question)
{
    const OptionOrder order = readOptions(json.toArray(), question);
    // Different options within range, as many as the question has, make a complete order. For four
    // options [2,1,4,3] is read as 1, 0, 3, 2, while [2,1,4] falls back to the paper order.
    return std::ssize(order) == question.optionCount() ? order : paperOrder(question);
}

// No reply is written as null, a grade or a single choice as a bare number, and other choices as
// an array. readReply() tells these apart by the kind of question, so both must follow the same
// rule.
QJsonValue replyJson(const QuestionReply& reply, const QuestionRecord& question)
{
    if (!reply)
        return {};
    if (const auto* grade = std::get_if<RecallGrade>(&*reply))
        return static_cast<int>(*grade);
    const QJsonArray chosen = optionsJson(std::get<ChosenOptions>(*reply));
    return isSingleChoice(question) ? chosen.first() : chosen;
}

QJsonArray repliesJson(const AnswerSheet& sheet, const Questions& set)
{
    QJsonArray json;
    // The sheet needs a reply entry for each question of the set, answered or not, or at() throws.
    for (size_t i = 0; i < set.size(); ++i)
        json.append(replyJson(sheet.repliedOptions.at(i), set[i]));
    return json;
}

QuestionReply readReply(const QJsonValue& json, const QuestionRecord& question)
{
    // On a recall question any other value goes on to be read as chosen options.
    if (isRecallQuestion(question) && (json == 1 || json == 2))
        return static_cast<RecallGrade>(json.toInt());
    // The bare number of a single choice is wrapped, so that one check serves both forms.
    const QJsonArray numbers = isSingleChoice(question) ? QJsonArray{json} : json.toArray();
    const ChosenOptions chosen = readOptions(numbers, question);
    // A reply that cannot be used leaves the question unanswered.
    return chosen.empty() ? QuestionReply() : chosen;
}

QJsonObject summaryJson(const Selection& selection, const RunState& run, const AnswerSheet& sheet)
{
    QJsonObject json{{"nowNum", sheet.quizPosition}, {"rightNum", run.rightNum},
                     {"wrongNum", run.wrongNum},     {"addStar", run.addStar},
                     {"select0", selection.select0}, {"select1", selection.select1},
                     {"select2", selection.select2}};
    // Left out when unset, so that reading it back gives no value instead of 0, and closeRun() can
    // still apply its own defaults.
    if (run.gameoverStarCount)
        json.insert("gameoverStarCount", *run.gameoverStarCount);
    if (run.gameoverStarCountAll)
        json.insert("gameoverStarCountAll", *run.gameoverStarCountAll);
    return json;
}

// Held far enough within the range of an int for the run to go on adding to it.
std::optional<int> readCount(const QJsonValue& json)
{
    constexpr int limit = 100'000'000;
    const auto number = numberOf(json);
    // A value that is no number gives nothing, and the caller decides what that means.
    return number ? std::optional(std::clamp(wholePart(*number), -limit, limit)) : std::nullopt;
}

int positionWithin(const Questions& set, int position)
{
    return position >= 1 && position <= std::ssize(set) ? position : 1;
}

// Needs the restored set in run.quizArray already, to check the place against it. Of the selection
// only select2 is taken over; the other two serve isRunOffered() for comparison.
void readSummary(const QJsonObject& json, Selection& selection, RunState& run, AnswerSheet& sheet)
{
    sheet.quizPosition = positionWithin(run.quizArray, readCount(json["nowNum"]).value_or(1));
    selection.select2 = textOf(json["select2"]).value_or(QString());
    run.rightNum = std::max(0, readCount(json["rightNum"]).value_or(0));
    run.wrongNum = std::max(0, readCount(json["wrongNum"]).value_or(0));
    // Unlike the two counts above, this may be negative, since wrong answers can cost stars.
    run.addStar = readCount(json["addStar"]).value_or(0);
    run.gameoverStarCount = readCount(json["gameoverStarCount"]);
    run.gameoverStarCountAll = readCount(json["gameoverStarCountAll"]);
}

bool hasNoKey(const QuestionRecord& question)
{
    return question.N.isEmpty();
}

AnswerSheet readSheet(const TableStore& tables, const Questions& set)
{
    const QJsonArray orders = tables.loadArray(ordersFile);
    const QJsonArray replies = tables.loadArray(repliesFile);
    AnswerSheet sheet;
    for (qsizetype i = 0; i < std::ssize(set); ++i) {
        // Beyond the end of a short array at() gives an undefined value, which ends as the paper
        // order here and as no reply below.
        sheet.optionSequence.push_back(readOrder(orders.at(i), set[i]));
        sheet.repliedOptions.push_back(readReply(replies.at(i), set[i]));
    }
    return sheet;
}

} // namespace

bool isRunOffered(const TableStore& tables, const Selection& selection)
{
    const QJsonValue summary = tables.load(summaryFile);
    const auto fits = [&](const char* name, const QString& selected) {
        // A field that is missing from the summary counts as a match.
        return textOf(summary[name]).value_or(selected) == selected;
    };
    return summary.isObject() && selection.select0 != bankCategory && fits("select0", selection.select0) &&
           fits("select1", selection.select1);
}

void holdSnapshot(TableStore& tables, const Selection& selection, const RunState& run,
                  const AnswerSheet& sheet, SnapshotScope scope)
{
    // The summary goes along in every scope, as it has both the place and the counts.
    std::vector<TableFile> files = {{summaryFile, summaryJson(selection, run, sheet)}};
    if (scope != SnapshotScope::place) {
        files.push_back({repliesFile, repliesJson(sheet, run.quizArray)});
        files.push_back({wrongFile, toJson(run.wrongQuizArray)});
    }
    if (scope == SnapshotScope::wholeRun) {
        files.push_back({setFile, toJson(run.quizArray)});
        files.push_back({ordersFile, ordersJson(sheet)});
    }
    tables.hold(files);
}

std::optional<AnswerSheet> restoreSnapshot(const TableStore& tables, Selection& selection, RunState& run,
                                           int startPosition)
{
    Questions set = readQuestions(tables.loadArray(setFile));
    // Checked before the run is touched. One question without `N` voids the whole set, because
    // leaving it out would shift the orders and replies of those after it.
    if (set.empty() || std::ranges::any_of(set, hasNoKey))
        return std::nullopt;

    run.quizArray = std::move(set);
    run.wrongQuizArray = readQuestions(tables.loadArray(wrongFile));
    // Nothing goes by position in this list, so single entries can be left out.
    std::erase_if(run.wrongQuizArray, hasNoKey);
    AnswerSheet sheet = readSheet(tables, run.quizArray);
    sheet.quizPosition = positionWithin(run.quizArray, startPosition);
    if (const QJsonValue summary = tables.load(summaryFile); summary.isObject())
        readSummary(summary.toObject(), selection, run, sheet);
    return sheet;
}

std::vector<TableFile> droppedSnapshot()
{
    // Returned instead of held, so that closeRun() can put the history into the same hold().
    return {{summaryFile, {}}, {wrongFile, {}}, {repliesFile, {}}, {ordersFile, {}}};
}

void dropSnapshot(TableStore& tables)
{
    tables.hold(droppedSnapshot());
}

} // namespace vellinor
