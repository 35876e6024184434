/*
 * Converts a record of optional fields to and from one JSON object, in which an absent field
 * stands for an empty one.
 */
#include "core/store/resumeRecord.h"

#include "core/base/text.h"

namespace vellinor {
namespace {

constexpr auto resumeFile = "LLLLL.json";

} // namespace

ResumeRecord loadResumeRecord(const TableStore& tables)
{
    const QJsonObject json = tables.loadObject(resumeFile);
    const auto number = [&](const QString& field) {
        // Without the type check a missing number would look like a stored 0.
        return json[field].isDouble() ? std::optional(wholePart(json[field].toDouble())) : std::nullopt;
    };
    return {number("select11"), textOf(json["select1"]), number("select2"), number("nowNum")};
}

void saveResumeRecord(TableStore& tables, const ResumeRecord& record)
{
    QJsonObject json;
    const auto put = [&](const QString& field, const auto& value) {
        if (value)
            json[field] = *value;
    };
    put("select11", record.select11);
    put("select1", record.select1);
    put("select2", record.select2);
    put("nowNum", record.nowNum);
    // The object is built afresh, so a field that is empty now vanishes from the file instead of
    // keeping its earlier value.
    tables.hold({{resumeFile, json}});
}

} // namespace vellinor
