/*
 * Lets the user send a backup to the service and bring one back by its id. Both ways run in
 * stages: local data is changed, afterThisStep reports whether that was saved, and only then does
 * the next stage follow, be it the upload or the notice of success. Replies can come after the
 * user has left, so their handlers work through app and handles and not through the screen itself.
 * The date of the last backup is kept both in the settings and in backupDate, which showLastBackup
 * sets.
 */
#include "settings/backupScreen.h"

#include "core/backup/backupBundle.h"
#include "core/backup/uuid10.h"
#include "lib/alert.h"
#include "lib/btn.h"
#include "lib/inputPanel.h"
#include "lib/saving.h"
#include "lib/topBar.h"
#include "lib/webService.h"

namespace vellinor {
namespace {

constexpr auto backupFailed = "備份失敗，請稍後在試。";
constexpr auto wrongId = "密碼錯誤";

// Gives what to tell the user once the step has worked.
const char* restoreFrom(const Download& download, TableStore& tables)
{
    // Only a download that was received reaches the tables. An id that is not found and content
    // that cannot be restored give the same notice; other outcomes are told as a failed
    // connection.
    if (download.outcome != Download::Outcome::received)
        return download.outcome == Download::Outcome::notFound ? wrongId : connectionFailedNotice;
    return restoreBackupBundle(tables, download.content) == RestoreOutcome::restored ? "還原成功。" : wrongId;
}

} // namespace

void BackupScreen::build()
{
    // Fixed when the screen is built, so the check for a backup today and the date stored
    // afterwards agree even if midnight passes in between.
    today = backupDateText(app.platform.clock.now().date());

    addVeil(view(), rgb255(38, 38, 38));
    addTopBar(app, "備份資料", centreX, view());
    addAction("備份資料", 70 * k,
              [this] { roundedAlert(app, "提示", "是否要備份資料", view(), [this] { backUp(); }); });
    addAction("還原資料", 130 * k, [this] { askForId(); });
    // The group must exist before the next two calls, which fill it. The id comes before the
    // labels, so that a first visit can already show it.
    lastBackupLabels = view().add<Group>({.x = centreX, .y = 250 * k});
    holdOwnId();
    showLastBackup(lastBackupDate(app.settings));
    backBtn(
        app, [this] { app.goBack(); }, view());
    view().add<Text>({.text = "備份的內容 : 星星、愛心、筆記",
                      .x = centreX,
                      .y = 400 - geometry.bottomHeight,
                      .size = 11,
                      .color = grey(0.5)});
}

// belowBar is measured from the lower edge of the top bar, and the caller has already multiplied
// it by k.
void BackupScreen::addAction(const QString& label, double belowBar, Action onRelease)
{
    view().add<Button>({.label = label,
                        .x = centreX,
                        .y = geometry.barBottom() + belowBar,
                        .width = 155,
                        .height = 32 * k,
                        .cornerRadius = 5,
                        .fill = grey(0.3),
                        .pressedFill = grey(0.4),
                        .font = Font::bold,
                        .onRelease = std::move(onRelease)});
}

// The screen makes the id that a first visit lacks. It reads back at once, and a step that fails to store it
// takes it off the screen again, so that only a stored id is shown.
void BackupScreen::holdOwnId()
{
    if (storedBackupId(app.settings))
        return;
    ownBackupId(app.settings);
    afterThisStep(app, view(), [this](bool isSaved) {
        // The date stays the same; the call is there to read the id again and draw the labels
        // without it.
        if (!isSaved)
            showLastBackup(backupDate);
    });
}

void BackupScreen::showLastBackup(const QString& date)
{
    backupDate = date;
    lastBackupLabels->clear();
    // The date "0" means that there is no backup to show. The group then stays empty, so the id is
    // not shown either.
    if (date == u"0")
        return;
    lastBackupLabels->add<Text>(
        {.text = "上次備份日期  " + date + " (資料保存180天)", .size = 11.5, .color = grey(0.5)});
    if (const auto id = storedBackupId(app.settings))
        lastBackupLabels->add<Text>({.text = "密碼  " + *id, .y = 25 * k, .size = 11.5, .color = grey(0.5)});
}

void BackupScreen::backUp()
{
    // The bundle is saved even on a day that has had its backup.
    const QString backupId = ownBackupId(app.settings);
    const auto bundle = holdBackupBundle(app.tables, backupId);
    // Compares with the date last shown, which changes only after an upload has been stored and
    // its date saved. A failed attempt therefore leaves the user free to try again the same day.
    if (backupDate == today)
        return showNotice(app, "今天已備份過，請明天再試。");
    if (!bundle)
        return showNotice(app, backupFailed);
    // Only an id and a bundle that are stored go out.
    afterThisStep(app, view(), [this, bundle = *bundle](bool isSaved) {
        if (isSaved)
            upload(bundle);
    });
}

void BackupScreen::upload(const FileContent& bundle)
{
    // Holds what it needs by itself: app, the day, and a handle to the screen that is tested
    // before use. The date is stored and the notice shown even when the screen has gone.
    const auto finish = [&app = app, screen = Handle(*this), today = today](UploadOutcome outcome) {
        if (outcome != UploadOutcome::stored)
            return showNotice(app, outcome == UploadOutcome::refused ? backupFailed : connectionFailedNotice);
        // Set only after the service has stored the bundle, so a refused or broken upload does not
        // use up the day.
        holdBackupDate(app.settings, today);
        afterThisStep(app, app.platform.display.stage(), [&app, screen, today](bool isSaved) {
            if (!isSaved)
                return;
            if (screen)
                screen->showLastBackup(today);
            showNotice(app, "備份成功。");
        });
    };
    uploadFile(app, "/apps/quiz/uploadData.php", bundle.name, bundle.bytes, finish);
}

void BackupScreen::askForId()
{
    const auto submit = [this](const QString& text) {
        restore(text);
        return false; // The panel stays until the reply has come.
    };
    // Kept in a member so that restore can hand the panel to the handler that removes it.
    restorePanel = view().add<InputPanel>({.title = "請輸入密碼",
                                           .prompt = "(現有的紀錄將會被覆蓋)",
                                           .promptSize = 11,
                                           .fieldHeight = 35,
                                           .onSubmit = submit});
}

void BackupScreen::restore(const QString& typedId)
{
    // Text that cannot be an id is turned down here without a download, and the panel stays open
    // for another try.
    const auto id = typedBackupId(typedId);
    if (!id)
        return showNotice(app, wrongId);

    // Captures app and the panel but not this, as the reply may come after the screen has gone.
    // The panel goes first, whatever the outcome.
    const auto finish = [&app = app, panel = restorePanel](const Download& download) {
        panel.remove();
        // The tables are changed here, before the wait for the step, so the notice is shown only
        // once the restored data is saved.
        const char* notice = restoreFrom(download, app.tables);
        afterThisStep(app, app.platform.display.stage(), [&app, notice](bool isSaved) {
            if (isSaved)
                showNotice(app, notice);
        });
    };
    downloadFile(app, "/apps/quiz/backup/", *id + ".json", 30s, finish);
}

} // namespace vellinor
