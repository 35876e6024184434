// The editor of an own bank: one question at a time, with a tab for each of its parts.
#pragma once

#include "core/banks/bankEditor.h"
#include "lib/screen.h"
#include "platform/widgets/scrollView.h"

namespace vellinor {

class BankEditorScreen : public Screen {
public:
    using Screen::Screen;
    void build() override;

private:
    void addBar();
    void addTitle(double rightLimit);
    void addTabs(ScrollView& textArea);
    void addBottomRow();
    void addJumpButtons();
    double bottomRowY() const { return geometry.safeBottom() - 40 + 17 * k; }
    void show(EditorStep step);

    BankEditor editor{app.bankDraft, app.tables, app.platform.clock.secondsSinceEpoch()};
};

} // namespace vellinor
