/*
 * Keeps a list of finished runs for each subject in one JSON table. Every change loads the whole
 * table, edits the array under the subject's key and holds the table again, so the other subjects
 * stay as they were. recordRun does this at once, while historyWithRun only returns the changed
 * table and leaves holding it to the caller.
 */
#include "core/run/history.h"

#include "core/base/text.h"
#include "core/questions/paperList.h"

#include <algorithm>
#include <cmath>

namespace vellinor {
namespace {

constexpr auto historyFile = "statistics.json";
constexpr int runsKept = 30;

QString subjectKey(const Selection& selection)
{
    return selection.select0 + '_' + selection.select1;
}

RunRecord readRun(const QJsonObject& json)
{
    const auto count = [&](const char* name) {
        // Missing and negative counts both read as 0.
        return std::max(0, wholePart(numberOf(json[name]).value_or(0)));
    };
    return {textOf(json["n"]).value_or(""), count("r"), count("w"), json["t"].toString()};
}

} // namespace

int runScore(int right, int wrong)
{
    // The 0.001 keeps the divisor above zero when nothing was judged. Rounding up makes good the
    // little that it takes away: 5 of 5 gives 99.98 and so 100, and 1 of 3 gives 33.32 and so 34.
    return wholePart(std::ceil(100.0 * right / (0.001 + right + wrong)));
}

QString runLabel(const RunRecord& run)
{
    return run.n == randomSetLabel ? run.n : run.n + "考古題";
}

bool hasRuns(const TableStore& tables, const Selection& selection)
{
    return !listRuns(tables, selection).empty();
}

std::vector<RunRecord> listRuns(const TableStore& tables, const Selection& selection)
{
    const QJsonArray stored = tables.loadObject(historyFile).value(subjectKey(selection)).toArray();
    std::vector<RunRecord> runs;
    for (const auto& run : stored) {
        // Entries that are not objects are passed over here but still count towards the runs kept.
        if (run.isObject())
            runs.push_back(readRun(run.toObject()));
    }
    return runs;
}

void recordRun(TableStore& tables, const Selection& selection, const RunRecord& run)
{
    tables.hold({historyWithRun(tables, selection, run)});
}

TableFile historyWithRun(const TableStore& tables, const Selection& selection, const RunRecord& run)
{
    QJsonObject history = tables.loadObject(historyFile);
    QJsonArray runs = history.value(subjectKey(selection)).toArray();
    runs.prepend(QJsonObject{{"n", run.n}, {"r", run.r}, {"w", run.w}, {"t", run.t}});
    // The newest run stands first, so the oldest ones drop off the end.
    while (runs.size() > runsKept)
        runs.removeLast();
    history.insert(subjectKey(selection), runs);
    return {historyFile, history};
}

void clearRuns(TableStore& tables, const Selection& selection)
{
    QJsonObject history = tables.loadObject(historyFile);
    history.remove(subjectKey(selection));
    tables.hold({{historyFile, history}});
}

} // namespace vellinor
