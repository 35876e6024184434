// The accent colour that the user has picked, in rgbs.json.
#pragma once

#include "core/edition/editionConfig.h"
#include "core/store/settingsStore.h"
#include "core/store/tableStore.h"

namespace vellinor {

// The start colour is taken and saved when none is stored, or when the stored one is from an old version.
AccentColor loadAccentColor(const SettingsStore& settings, TableStore& tables, const AccentColor& startColor);

void saveAccentColor(TableStore& tables, const AccentColor& color); // held for the step

// The colour in the file, if it holds one.
std::optional<AccentColor> storedAccentColor(const TableStore& tables);

} // namespace vellinor
