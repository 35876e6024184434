#include "core/backup/backupBundle.h"

#include "core/questions/questionMarks.h"

namespace vellinor {
namespace {

constexpr auto dateSetting = "backupDate";

constexpr std::array bundledFiles = {heartsFile, notesFile, starsFile};

// Members besides the three files are left aside; one of the three that holds no marks spoils the bundle.
// An object of other members alone is some other reply, which must not empty the user's files: only the
// bundle of a user who had nothing, {}, names none of the three.
bool isBundle(const QJsonValue& table)
{
    const auto isNamed = [&](const QString& name) { return !table[name].isUndefined(); };
    const auto holdsMarksOrNothing = [&](const QString& name) {
        return !isNamed(name) || table[name].isObject();
    };
    return table.isObject() && std::ranges::all_of(bundledFiles, holdsMarksOrNothing) &&
           (table.toObject().isEmpty() || std::ranges::any_of(bundledFiles, isNamed));
}

} // namespace

std::optional<FileContent> holdBackupBundle(TableStore& tables, const QString& backupId)
{
    const Directory& documents = tables.directory();
    QJsonObject bundle;
    for (const QString name : bundledFiles) {
        if (const QJsonValue marks = tables.load(name); marks.isObject())
            bundle[name] = marks;
        else if (documents.contains(name) && !documents.read(name))
            return std::nullopt;
    }
    FileContent file{backupId + ".json", jsonBytes(bundle)};
    tables.holdText(file.name, file.bytes);
    return file;
}

RestoreOutcome restoreBackupBundle(TableStore& tables, const QByteArray& bytes)
{
    const QJsonValue bundle = parseJson(bytes);
    if (!isBundle(bundle))
        return RestoreOutcome::notABundle;
    std::vector<TableFile> files;
    for (const QString name : bundledFiles)
        files.push_back({name, bundle[name].isObject() ? bundle[name] : QJsonValue()});
    tables.hold(files);
    return RestoreOutcome::restored;
}

QString backupDateText(QDate date)
{
    return date.toString(u"yyyy.M.d");
}

QString lastBackupDate(const SettingsStore& settings)
{
    return settings.readSetting(dateSetting);
}

void holdBackupDate(const SettingsStore& settings, const QString& date)
{
    settings.hold(dateSetting, date);
}

} // namespace vellinor
