/*
 * Carries out what the paper list offers for banks: adding one leads to the editor or to a dialog
 * for a code, and the menu of one bank leads to editing, sharing or deleting it. The editor learns
 * its bank from `app.bankDraft`, which is therefore filled before the scene changes. The code
 * dialog and the menu set `paperListBusy` on the visit, and each path that ends them has to give
 * it back.
 */
#include "catalogue/bankActions.h"

#include "core/banks/bankFiles.h"
#include "core/banks/bankSharing.h"
#include "lib/alert.h"
#include "lib/btn.h"
#include "lib/inputPanel.h"
#include "lib/uploadQuiz.h"

namespace vellinor {
namespace {

// The draft is replaced as a whole, so nothing of an earlier one is carried over. Without an id
// the editor starts a new bank.
void openEditor(App& app, std::optional<qint64> bankId)
{
    app.bankDraft = {.addQuestionPath = bankId};
    app.goTo(scene::addQuestion);
}

// A code that no bank can have is not sent, but takes about as long to be refused.
void refuseCode(PaperListVisit& visit)
{
    App& app = visit.app;
    app.platform.dialogs.setActivityIndicator(true);
    // This timer runs on the stage and captures just the app, while the one that clears the busy
    // flag runs on the visit's screen, because it needs the visit.
    app.platform.display.stage().after(1500ms, [&app] {
        app.platform.dialogs.setActivityIndicator(false);
        showBankNotFound(app);
    });
    visit.screen.after(1500ms, [&visit] { visit.paperListBusy = false; });
}

bool submitCode(PaperListVisit& visit, const QString& code)
{
    // An empty code counts as not submitted, so the list stays busy under the dialog.
    if (code.isEmpty())
        return false;
    if (isPossibleCode(code)) {
        downloadQuiz(visit.app, code);
        visit.releaseSoon();
    } else {
        refuseCode(visit);
    }
    return true;
}

void openCodeDialog(PaperListVisit& visit)
{
    visit.paperListBusy = true;
    visit.screen.add<InputPanel>(
        {.prompt = "請輸入試題代碼",
         .onSubmit = [&visit](const QString& code) { return submitCode(visit, code); },
         .onDismiss = [&visit] { visit.releaseSoon(); }});
}

void confirmDelete(PaperListVisit& visit, qint64 bankId)
{
    askNatively(visit.app, "提示", "是否要刪除此試題?", visit.screen, [&visit, bankId] {
        if (removeOwnBank(visit.app.tables, bankId))
            visit.rebuild();
    });
}

} // namespace

void addBank(PaperListVisit& visit)
{
    if (visit.listsOwnBanks())
        openEditor(visit.app, std::nullopt);
    else
        openCodeDialog(visit);
}

void openBankMenu(PaperListVisit& visit, qint64 bankId)
{
    App& app = visit.app;
    visit.paperListBusy = true;
    // Released right after it is set, not when the menu closes, so neither the backdrop nor the
    // buttons have to do it.
    visit.releaseSoon();
    app.bankDraft.addQuestionPath = bankId;

    auto& menu = visit.screen.add<Group>();
    addBackdrop(menu, grey(0, 0.8), [&menu] { menu.remove(); });
    const auto lineY = [&menu](double line) { return 200 + line * 56 * menu.k; };
    const auto addButton = [&](const QString& label, int line, Action action) {
        addPanelButton(menu, label, {centreX, lineY(line)}, {160, 40 * menu.k}, std::move(action))
            .label()
            .setFontSize(15);
    };
    addButton("修改試題", -1, [&app, bankId] { openEditor(app, bankId); });
    addButton("上傳試題", 0, [&app, bankId] { shareBank(app, bankId); });
    addButton("刪除試題", 1, [&visit, bankId] { confirmDelete(visit, bankId); });
    if (const QString code = shareCodeOf(app.tables, bankId); !code.isEmpty())
        menu.add<Text>({.text = "試題代碼 : " + code, .x = centreX, .y = lineY(1.9), .size = 15});
}

} // namespace vellinor
