// What the user chose last: in each category a subject, and in each subject a row of the paper list.
#pragma once

#include "core/base/sharedState.h"
#include "core/store/settingsStore.h"
#include "core/store/tableStore.h"

namespace vellinor {

// "0" before the first choice, which start-up turns into the edition's own title.
QString lastCategory(const SettingsStore& settings);
void saveLastCategory(const SettingsStore& settings, const QString& category);

OptionalText lastSubject(const TableStore& tables, const QString& category);
void saveLastSubject(TableStore& tables, const Selection& selection);

// The random row when none is stored. The list may have changed since, so the row may lie beyond it.
int lastRow(const TableStore& tables, const Selection& selection);
void holdLastRow(TableStore& tables, const Selection& selection, int row); // see TableStore::hold

} // namespace vellinor
