/*
 * Stores the stars of a list of papers in one JSON table per position and turns counts into a
 * percentage. Saving writes two fields for each paper, with its id as suffix, and two without
 * suffix for the sum. Loading reads only that sum.
 */
#include "core/questions/starSummary.h"

#include "core/base/text.h"

#include <algorithm>

namespace vellinor {
namespace {

QString summaryFile(int position)
{
    return QString("%1_starCount.json").arg(position);
}

void insertStars(QJsonObject& json, const QString& suffix, const StarSummary& stars)
{
    json.insert("starCount" + suffix, stars.starCount);
    json.insert("allStarCount" + suffix, stars.allStarCount);
}

} // namespace

int StarSummary::percentage() const
{
    if (allStarCount <= 0)
        return 0;
    // Multiplied before dividing, in 64 bits so that a large count can't overflow: 7 of 9 gives
    // 700 / 9 = 77.
    return static_cast<int>(qint64{100} * std::clamp(starCount, 0, allStarCount) / allStarCount);
}

StarSummary& StarSummary::operator+=(const StarSummary& other)
{
    starCount += other.starCount;
    allStarCount += other.allStarCount;
    return *this;
}

StarSummary loadStarSummary(const TableStore& tables, int position)
{
    const QJsonObject json = tables.loadObject(summaryFile(position));
    const auto count = [&](QStringView field) { return wholePart(numberOf(json[field]).value_or(0)); };
    return {.starCount = count(u"starCount"), .allStarCount = count(u"allStarCount")};
}

void saveStarSummary(TableStore& tables, int position, const std::vector<PaperStars>& papers)
{
    // Starts empty instead of from the stored table, so fields of papers listed here earlier are
    // not carried over.
    QJsonObject json;
    StarSummary total;
    for (const auto& [paperId, stars] : papers) {
        insertStars(json, paperId, stars);
        total += stars;
    }
    insertStars(json, {}, total);
    tables.hold({{summaryFile(position), json}});
}

} // namespace vellinor
