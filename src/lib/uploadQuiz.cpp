/*
 * Shares and fetches banks through chains of callbacks. Sharing checks the bank, obtains and
 * stores a code if there is none, asks the user, posts the file and reports the outcome.
 * Downloading parses the reply before anything is held for saving, and announces success once the
 * save step has succeeded. The callbacks hold the app and plain values, not the screen that
 * started them, so they can finish after that screen has gone.
 */
#include "lib/uploadQuiz.h"

#include "core/banks/bankFiles.h"
#include "core/banks/bankSharing.h"
#include "lib/alert.h"
#include "lib/saving.h"
#include "lib/webService.h"

#include <QDebug>

namespace vellinor {
namespace {

void reportUpload(App& app, UploadOutcome outcome)
{
    if (outcome != UploadOutcome::stored)
        return showNotice(app, uploadFailedNotice);
    showNotice(app, "上傳成功。");
    app.goTo(scene::level1);
}

void postBank(App& app, qint64 bankId, const QString& code)
{
    const auto bank = app.tables.directory().read(ownBankFile(bankId));
    // The file is read only after the user has confirmed. If it cannot be read by then, no request
    // is sent and the user sees the same notice as for a refused upload.
    if (!bank)
        return reportUpload(app, UploadOutcome::refused);
    // The start is noted before the request goes out, so it is on record whatever the outcome.
    noteUploadStart(app.settings, app.platform.clock.secondsSinceEpoch());
    uploadFile(app, "/apps/quiz/uploadQuiz.php", code + ".json", *bank,
               [&app](UploadOutcome outcome) { reportUpload(app, outcome); });
}

void upload(App& app, qint64 bankId, const QString& code)
{
    if (code.isEmpty())
        return showNotice(app, "請稍後再試。");
    // The wait is checked before the question, so the user is not asked to confirm an upload that
    // cannot start yet. A wait of 12 gives "請12秒後再試".
    if (const auto wait = uploadWait(app.settings, app.platform.clock.secondsSinceEpoch()))
        return showNotice(app, QString("請%1秒後再試").arg(*wait));
    roundedAlert(app, "提示", "是否要上傳資料", app.platform.display.stage(),
                 [&app, bankId, code] { postBank(app, bankId, code); });
}

void requestShareCode(App& app, qint64 bankId)
{
    askService(app, {.url = serviceAddress(app, "/apps/quiz/count.php")},
               [&app, bankId](const HttpReply& reply) {
                   if (!reply.isSuccess()) {
                       qInfo().noquote() << "Network error:" << reply.errorText;
                   } else if (isShareCode(reply.body)) {
                       saveShareCode(app.tables, bankId, reply.body);
                       // Only a code that is stored goes out with the bank.
                       afterThisStep(app, app.platform.display.stage(), [&app, bankId](bool isSaved) {
                           if (isSaved)
                               upload(app, bankId, shareCodeOf(app.tables, bankId));
                       });
                   }
               });
}

void takeDownload(App& app, const QString& code, const Download& download)
{
    // The outcome goes by the status alone, so a reply with another failing status but the exact
    // body "Not Found" arrives here as unreachable. It is let through to the not-found notice
    // below.
    if (download.outcome == Download::Outcome::unreachable && download.content != "Not Found")
        return showNotice(app, connectionFailedNotice);
    const bool isFound = download.outcome == Download::Outcome::received;
    // A missing file and a file without usable questions both end as an empty bank, and so leave
    // before anything is held.
    const Questions bank = isFound ? readSharedBank(download.content, code) : Questions();
    if (bank.empty())
        return showBankNotFound(app);
    holdSharedBank(app.tables, code, bank);
    // The step says itself when it fails, and the bank is then not listed.
    afterThisStep(app, app.platform.display.stage(), [&app, title = sharedBankTitle(bank)](bool isSaved) {
        // This runs at the end of the event, when the local bank is gone; its title was therefore
        // worked out when the callback was made.
        if (!isSaved)
            return;
        app.platform.dialogs.showAlert({.title = title, .message = "下載成功。", .buttons = {"OK"}});
        app.goTo(scene::level1);
    });
}

} // namespace

void shareBank(App& app, qint64 bankId)
{
    // The check comes first, so a bank with an obstacle goes no further even if it already has a
    // share code.
    if (const auto obstacle = uploadObstacle(loadBank(app.tables, ownBankFile(bankId))))
        showNotice(app, *obstacle);
    else if (const QString code = shareCodeOf(app.tables, bankId); !code.isEmpty())
        upload(app, bankId, code);
    else
        requestShareCode(app, bankId);
}

void downloadQuiz(App& app, const QString& code)
{
    downloadFile(app, "/apps/quiz/uploadedQuiz/", code + ".json", 8s,
                 [&app, code](const Download& download) { takeDownload(app, code, download); });
}

void showBankNotFound(App& app)
{
    showNotice(app, "找不到此試題");
}

} // namespace vellinor
