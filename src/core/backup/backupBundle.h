// The stars, hearts and notes as one JSON object, with a member for each of their files.
#pragma once

#include "core/store/settingsStore.h"
#include "core/store/tableStore.h"

#include <QDate>

namespace vellinor {

// Holds the bundle under the id's name and gives that file. Gives nothing when one of the three files
// cannot be read: a partial bundle must not replace a good backup.
std::optional<FileContent> holdBackupBundle(TableStore& tables, const QString& backupId);

enum class RestoreOutcome { restored, notABundle };

// Holds all three files, which the step then replaces together or not at all. A file that the bundle
// lacks is emptied; other members are ignored.
RestoreOutcome restoreBackupBundle(TableStore& tables, const QByteArray& bytes);

// As the setting backupDate holds it: "2024.3.5".
QString backupDateText(QDate date);

// The day of the last backup that was stored, or "0" before the first.
QString lastBackupDate(const SettingsStore& settings);
void holdBackupDate(const SettingsStore& settings, const QString& date);

} // namespace vellinor
