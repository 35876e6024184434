// The bulk text mode: a whole own bank as one text, to be edited in place or pasted in.
#pragma once

#include "core/banks/bankEditor.h"
#include "lib/screen.h"
#include "platform/widgets/textInput.h"

namespace vellinor {

class BulkTextScreen : public Screen {
public:
    using Screen::Screen;
    void build() override;

private:
    void paste();
    void confirm();
    void openHelp();

    BankEditor editor{app.bankDraft, app.tables, app.platform.clock.secondsSinceEpoch()};
    TextInput* box = nullptr;
};

} // namespace vellinor
