// Loads the paper list afresh from the edition and the user's files.
#pragma once

#include "core/questions/paperList.h"
#include "core/store/settingsStore.h"

namespace vellinor {

class PaperShelf;

struct PaperSources {
    const Directory& edition;
    const EditionConfig& config;
    const SettingsStore& settings;
    TableStore& tables;
    bool isDesktop = false;
    PaperShelf* shelf = nullptr;
};

// Also drops the banks that are gone from their list, and leaves the star summary for the home screen.
PaperList loadPaperList(const PaperSources& sources, const Selection& selection);

} // namespace vellinor
