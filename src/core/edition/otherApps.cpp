/*
 * Turns the list in moreApp/apps.json into records and leaves out the running app; a missing or
 * broken list gives no apps.
 */
#include "core/edition/otherApps.h"

#include "core/edition/editionFile.h"

namespace vellinor {
namespace {

OtherAppEntry readEntry(const QJsonObject& json)
{
    // A field without text becomes an empty string, so every entry of the list yields a record.
    const auto text = [&](const QString& field) { return textOf(json[field]).value_or(QString()); };
    return {.A = text("A"), .iOS = text("iOS"), .Android = text("Android"), .D = text("D")};
}

} // namespace

std::vector<OtherAppEntry> otherApps(const Directory& edition, const QString& ownPackageName)
{
    std::vector<OtherAppEntry> apps;
    for (const auto& entry : loadEditionFile(edition, "moreApp/apps.json").toArray())
        apps.push_back(readEntry(entry.toObject()));
    std::erase_if(apps, [&](const auto& app) { return app.Android == ownPackageName; });
    return apps;
}

} // namespace vellinor
