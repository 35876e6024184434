/*
 * Keeps the last category as a plain setting, and the last subjects and rows in two JSON objects.
 * Each change to these loads the whole object, replaces one key and holds the file again, so the
 * choices made elsewhere survive.
 */
#include "core/questions/lastChoice.h"

#include "core/base/text.h"

namespace vellinor {
namespace {

constexpr auto categorySetting = "select0";
constexpr auto subjectsFile = "select1.json";
constexpr auto rowsFile = "select2.json";

QString subjectKey(const Selection& selection)
{
    // With the category in the key, a subject name that occurs in two categories has a row in
    // each.
    return selection.select0 + selection.select1;
}

TableFile withChoice(const TableStore& tables, const QString& file, const QString& key,
                     const QJsonValue& choice)
{
    QJsonObject choices = tables.loadObject(file);
    // Replaces an earlier choice under the same key.
    choices.insert(key, choice);
    return {file, choices};
}

void saveChoice(TableStore& tables, const QString& file, const QString& key, const QJsonValue& choice)
{
    const TableFile choices = withChoice(tables, file, key, choice);
    tables.hold({choices});
}

} // namespace

QString lastCategory(const SettingsStore& settings)
{
    return settings.readSetting(categorySetting);
}

void saveLastCategory(const SettingsStore& settings, const QString& category)
{
    settings.hold(categorySetting, category);
}

OptionalText lastSubject(const TableStore& tables, const QString& category)
{
    return textOf(tables.loadObject(subjectsFile).value(category));
}

void saveLastSubject(TableStore& tables, const Selection& selection)
{
    saveChoice(tables, subjectsFile, selection.select0, selection.select1);
}

int lastRow(const TableStore& tables, const Selection& selection)
{
    // A stored value that is no number reads as 0, just like a missing one.
    return wholePart(numberOf(tables.loadObject(rowsFile).value(subjectKey(selection))).value_or(0));
}

void holdLastRow(TableStore& tables, const Selection& selection, int row)
{
    tables.hold({withChoice(tables, rowsFile, subjectKey(selection), row)});
}

} // namespace vellinor
