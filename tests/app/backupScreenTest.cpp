/*
 * Drives backup and restore through the screen, against a service process or a server with canned
 * replies. The helpers open the screen, start an action by taps and take the notice that ends it.
 * Tests then compare that message with the files left in the documents directory. Stopping the
 * service also shows whether a request was made, since a request would then end in
 * connectionFailed.
 */
#include "app/settingsFixture.h"
#include "core/questions/questionMarks.h"
#include "driver/cannedServer.h"
#include "lib/webService.h"
#include "support/serviceProcess.h"

namespace vellinor {
namespace {

const QString backedUp = "備份成功。";
const QString backupFailed = "備份失敗，請稍後在試。";
const QString alreadyDone = "今天已備份過，請明天再試。";
const QString connectionFailed = "連線失敗，請稍後在試。";
const QString wrongId = "密碼錯誤";

struct BackupScreenTest : SettingsFixture {
    void openBackup(const QString& documents = {}) { openBackupAt(service.url(), documents); }

    void openBackupAt(const QString& address, const QString& documents = {})
    {
        openSettings({.documents = documents, .service = address});
        tapControl("備份資料 (測試)");
    }

    // Waits for the notice, dismisses it and gives its message.
    QString notice()
    {
        app.waitForReplies();
        // The alert is one string parted by bars: title, message, buttons. Section 1 of
        // "提示|連線失敗，請稍後在試。|OK" is the message alone.
        QString message = app.alert().section('|', 1, 1);
        app.tap("OK");
        EXPECT_FALSE(app.showsActivityIndicator());
        return message;
    }

    // Returns with the request still under way, so that a test can leave the screen before the
    // reply; backUp() waits for it.
    void startBackup()
    {
        app.tap("備份資料");
        app.tap("YES");
    }

    void startRestore(const QString& id)
    {
        app.tap("還原資料");
        app.advance(100ms);
        app.type(id);
        app.tap("送出");
    }

    QString backUp()
    {
        startBackup();
        return notice();
    }

    QString restore(const QString& id)
    {
        startRestore(id);
        return notice();
    }

    // Stores a bundle past the screen, so that a test can choose its id and content. The upload
    // borrows the app's context, so the tests open the screen first.
    void givenBackup(const QString& id, const QByteArray& content)
    {
        uploadFile(app.context(), "/apps/quiz/uploadData.php", id + ".json", content,
                   [](UploadOutcome outcome) { EXPECT_EQ(outcome, UploadOutcome::stored); });
        app.waitForReplies();
    }

    ServiceProcess service;
};

TEST_F(BackupScreenTest, WhatOneDeviceBacksUpAnotherRestores)
{
    app.documents.write(starsFile, R"({"q1":3})");
    app.documents.write(notesFile, R"({"q2":"股骨\n最長"})");
    openBackup();
    // No backup has been made yet, so there is no id to show.
    EXPECT_THAT(app.texts().filter("密碼"), IsEmpty());
    EXPECT_EQ(backUp(), backedUp);
    const QString id = app.documents.text("myUUID");
    EXPECT_TRUE(app.shows("密碼  " + id));
    EXPECT_TRUE(app.shows("上次備份日期  2024.3.9 (資料保存180天)"));
    // The id is all that a restore asks for, so it must not reach the console.
    EXPECT_THAT(app.console().filter(id), IsEmpty());

    const ScratchDirectory other;
    other.write(heartsFile, R"({"q7":1})");
    openBackup(other.path());
    // The id is accepted in lower case too.
    EXPECT_EQ(restore(id.toLower()), "還原成功。");
    EXPECT_EQ(other.table(starsFile), app.documents.table(starsFile));
    EXPECT_EQ(other.table(notesFile), app.documents.table(notesFile));
    // A restore replaces and does not merge: the bundle has no hearts, so the q7 of this device is
    // gone.
    EXPECT_EQ(other.text(heartsFile), "");
    EXPECT_FALSE(app.shows("請輸入密碼"));
    app.close();
}

TEST_F(BackupScreenTest, ThereIsOneBackupToACalendarDay)
{
    openBackup();
    ASSERT_EQ(backUp(), backedUp);
    // A request would now end in connectionFailed, so alreadyDone shows that none is made.
    service.stop();
    app.documents.write(starsFile, R"({"q1":4})");
    EXPECT_EQ(backUp(), alreadyDone);
    const QString bundle = app.documents.text("myUUID") + ".json";
    EXPECT_EQ(app.documents.table(bundle), json(R"({"saveProgress.json": {"q1": 4}})"))
        << "saved all the same";
    openBackup();
    EXPECT_EQ(backUp(), alreadyDone);

    service.restart();
    // Any other day will do, even an earlier one: the clock goes from 2024.3.9 back to 2024.3.8,
    // and the backup goes through.
    app.clock.launchTime = app.clock.launchTime.addDays(-1);
    openBackup();
    EXPECT_EQ(backUp(), backedUp);
    EXPECT_EQ(app.documents.text("backupDate"), "2024.3.8");
}

TEST_F(BackupScreenTest, AFailedBackupSaysSoAndLeavesTheDayFree)
{
    // With another header the service answers but does not accept the upload, which reads
    // differently from a service that cannot be reached.
    app.edition.write("addresses.json", R"({"customerHeader": "another"})");
    openBackup();
    EXPECT_EQ(backUp(), backupFailed);
    service.stop();
    EXPECT_EQ(backUp(), connectionFailed);
    // The service is still down, so backupFailed instead of connectionFailed shows that the
    // attempt ended before any request.
    app.documents.makeUnreadable(notesFile);
    EXPECT_EQ(backUp(), backupFailed) << "a partial bundle is not even sent";
    // Had a failure set the date, the next attempt of the day would be refused as alreadyDone.
    EXPECT_EQ(app.documents.text("backupDate"), "0");
    EXPECT_THAT(app.console().filter(app.documents.text("myUUID")), IsEmpty());
}

// The next visit would know another id, so the backup would be lost to its owner.
TEST_F(BackupScreenTest, AVisitWithoutAnIdMakesOneAndShowsItOnceStored)
{
    app.documents.write("backupDate", "2024.3.1");
    openBackup();
    const QString id = app.documents.text("myUUID");
    EXPECT_EQ(id.size(), 10);
    EXPECT_TRUE(app.shows("密碼  " + id));
}

TEST_F(BackupScreenTest, AnIdThatCannotBeStoredIsNeitherShownNorUsed)
{
    // A date without an id makes the visit create one, and here the new id has nowhere to go.
    app.documents.write("backupDate", "2024.3.1");
    app.documents.makeUnreadable("myUUID");
    openBackup();
    EXPECT_EQ(notice(), "儲存失敗，請稍後再試。");
    EXPECT_TRUE(app.shows("上次備份日期  2024.3.1 (資料保存180天)"));
    EXPECT_THAT(app.texts().filter("密碼"), IsEmpty());
    EXPECT_EQ(backUp(), "儲存失敗，請稍後再試。");
    EXPECT_EQ(app.documents.text("backupDate"), "2024.3.1");
    EXPECT_THAT(app.texts().filter("密碼"), IsEmpty());
}

TEST_F(BackupScreenTest, AFailedRestoreSaysSoAndTouchesNoFile)
{
    app.documents.write(starsFile, R"({"q1":3})");
    app.documents.write("STATISTICS.json", "{}");
    openBackup();
    // STATISTICS has ten letters, as many as a generated id, and its bundle exists. The bundle
    // holds a text where a file's table belongs, so the restore ends in wrongId.
    givenBackup("STATISTICS", R"({"saveProgress.json": "busy"})");
    givenBackup("ABCDEFGH12", R"({"notebook.json": {"q2": "筆記"}})");
    EXPECT_EQ(restore("NOBODY1234"), wrongId);
    EXPECT_EQ(restore("statistics"), wrongId);
    // This bundle is good; what fails is storing its notes on the device.
    app.documents.makeUnreadable(notesFile);
    EXPECT_EQ(restore("ABCDEFGH12"), "儲存失敗，請稍後再試。");
    service.stop();
    EXPECT_EQ(restore("NOBODY1234"), connectionFailed);
    EXPECT_EQ(app.documents.text(starsFile), R"({"q1":3})");
    EXPECT_EQ(app.documents.text("STATISTICS.json"), "{}");
    EXPECT_THAT(app.console().filter("NOBODY1234"), IsEmpty());
}

TEST_F(BackupScreenTest, OnlyAWholeBundleWithAGoodStatusIsRestored)
{
    const QByteArray bundle = R"({"saveProgress.json": {"q9": 1}})";
    // Padded with spaces to 8 MiB, 8388608 bytes, the largest reply that is still accepted. One
    // more space in the last case makes it too long.
    const QByteArray largest = bundle.leftJustified(8 << 20);
    // A status of 502 or 503 means no connection whatever the body says, even a whole bundle. A
    // 404, or a 200 without a usable bundle, is put down to the id.
    const std::pair<CannedServer::Reply, QString> cases[] = {
        {{503, bundle}, connectionFailed}, {{502, "Not Found"}, connectionFailed}, {{404, bundle}, wrongId},
        {{200, "Not Found"}, wrongId},     {{200, largest + ' '}, wrongId},
    };
    CannedServer server;
    app.documents.write(starsFile, R"({"q1":3})");
    openBackupAt(server.url());
    for (const auto& [reply, message] : cases) {
        SCOPED_TRACE(reply.status);
        server.reply = reply;
        EXPECT_EQ(restore("ABCDEFGH12"), message);
        EXPECT_EQ(app.documents.text(starsFile), R"({"q1":3})");
    }
    server.reply = {200, largest};
    EXPECT_EQ(restore("ABCDEFGH12"), "還原成功。");
}

TEST_F(BackupScreenTest, AMistypedIdKeepsThePanelOpenAndAsksNobody)
{
    // With nobody to answer, wrongId can only come from the check of the id itself, which the
    // space fails.
    service.stop();
    openBackup();
    EXPECT_EQ(restore("ABCD EFGH"), wrongId);
    EXPECT_EQ(app.input().text(), "ABCD EFGH");
}

TEST_F(BackupScreenTest, RepliesThatOutliveTheScreenAreStillHandled)
{
    app.documents.write(starsFile, R"({"q1":3})");
    openBackup();
    startBackup();
    app.goTo(scene::setting);
    EXPECT_EQ(notice(), backedUp);
    EXPECT_EQ(app.documents.text("backupDate"), "2024.3.9");

    // Emptied, so that the 3 stars at the end can only have come out of the bundle.
    app.documents.write(starsFile, "{}");
    tapControl("備份資料 (測試)");
    startRestore(app.documents.text("myUUID"));
    app.goTo(scene::setting);
    EXPECT_EQ(notice(), "還原成功。");
    EXPECT_EQ(app.documents.text(starsFile), R"({"q1":3})");
}

} // namespace
} // namespace vellinor
