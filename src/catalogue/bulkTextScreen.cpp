#include "catalogue/bulkTextScreen.h"

#include "catalogue/bulkTextHelp.h"
#include "lib/alert.h"
#include "lib/btn.h"
#include "lib/inputPanel.h"
#include "lib/saving.h"
#include "lib/topBar.h"

namespace vellinor {

void BulkTextScreen::build()
{
    // The box and the buttons are white, so the light theme's white would hide their edges.
    addVeil(view(), theme.pick(grey(0.92), transparent));
    addTopBar(app, "大量編輯模式", centreX, view());
    backBtn(
        app, [this] { app.goBack(); }, view());
    addBarButton(app, view(), {.label = "說明", .onRelease = [this] { openHelp(); }});

    const double top = geometry.barBottom() + 8 * k;
    box = &add<TextInput>({.kind = TextInput::Kind::box,
                           .text = editor.bulkText(),
                           .x = centreX,
                           .y = top,
                           .width = 304,
                           .height = centreY - top,
                           .anchor = anchor::top});
    box->showStart();
    addPanelButton(view(), "貼上", {98, centreY + 32 * k}, {80, 40 * k}, [this] { paste(); });
    addPanelButton(view(), "確定", {222, centreY + 32 * k}, {80, 40 * k}, [this] { confirm(); });
}

void BulkTextScreen::paste()
{
    if (const auto text = System::pasteText())
        box->setText(*text);
}

void BulkTextScreen::confirm()
{
    const BulkTextOutcome outcome = editor.storeBulkText(box->text());
    if (outcome.refusal)
        showNotice(app, *outcome.refusal, "YES");
    else
        // After a failed step the text stays in the box, and the editor takes the bank from the files again.
        afterThisStep(app, view(), [this](bool isSaved) {
            if (isSaved)
                app.goBack();
            else
                editor.dropUnsaved();
        });
}

// The help lies beside the screen, because nothing that is drawn can cover the native text box.
void BulkTextScreen::openHelp()
{
    emplace<BulkTextHelp>(app, [this] { setX(0); }).setX(contentWidth);
    setX(-contentWidth);
}

} // namespace vellinor
