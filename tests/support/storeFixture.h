// The fixture of tests of the rules: the two stores on a throwaway documents directory.
#pragma once

#include "core/store/settingsStore.h"
#include "core/store/tableStore.h"
#include "support/testing.h"

namespace vellinor {

struct StoreFixture : Test {
    ScratchDirectory documents;
    TableStore tables{documents.directory()};
    SettingsStore settings{tables};
};

} // namespace vellinor
