// The panels in which the bank editor changes a bank. They belong to `screen`, as the editor does.
// One that stores its change draws the screen anew; one that cannot stays open with its text.
#pragma once

#include "core/banks/bankEditor.h"
#include "lib/app.h"

namespace vellinor {

// The answer chooser for the answer, and the field editor for every other field.
void openFieldPanel(App& app, Group& screen, BankEditor& editor, BankField field, const QString& label);

void openQuickEdit(App& app, Group& screen, BankEditor& editor);
void openTitleEditor(App& app, Group& screen, BankEditor& editor);

void offerBulkMode(App& app, const Group& screen);

} // namespace vellinor
