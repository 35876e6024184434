/*
 * Tests what can be done with a question bank from its list: making, deleting, uploading and
 * downloading by share code. Helpers prepare the stored files, open the list of own or downloaded
 * banks and walk through the menu or the code panel. An upload runs in two steps: a bank without a
 * code first requests one, and then a question has to be confirmed before the bank is sent. Most
 * tests set a canned reply and check the alert along with the files or requests it led to.
 */
#include "app/appFixture.h"
#include "core/banks/bankTemplates.h"
#include "driver/cannedServer.h"
#include "support/serviceProcess.h"

namespace vellinor {
namespace {

constexpr auto notFound = "提示|找不到此試題|OK";
constexpr auto noConnection = "提示|連線失敗，請稍後在試。|OK";

struct BankActionsTest : AppFixture {
    void openList(const QString& subject, const QString& service = Launch().service)
    {
        app.documents.write("select0", bankCategory);
        app.documents.write("lastDownloadTime", QByteArray::number(app.clock.secondsSinceEpoch()));
        app.launch({.service = service});
        app.tap(subject);
    }

    // Writes a bank with id 9, keyed 9_1, 9_2 and so on, and its entry in the list. An empty code
    // stands for a bank that has not been shared yet.
    void givenOwnBank(int questionCount, const QString& code = {})
    {
        QJsonArray bank;
        for (int position = 1; position <= questionCount; ++position)
            bank << toJson({.N = QString("9_%1").arg(position),
                            .Q = "題",
                            .options = {"a", "b", "c", "d"},
                            .R = "A",
                            .fileName = "解剖"});
        app.documents.writeTable("myQuiz_9.json", bank);
        app.documents.writeTable("myQuizList.json",
                                 QJsonArray{QJsonObject{{"title", "解剖"}, {"id", 9}, {"code", code}}});
    }

    QString storedCode() const { return app.documents.table("myQuizList.json")[0]["code"].toString(); }

    // Taps the edit picture only if the action is not in view, so it works with the menu open or
    // closed.
    void chooseInMenu(const QString& action)
    {
        if (!app.shows(action))
            app.tapImage("images/edit.png");
        app.tap(action);
        app.waitForReplies();
    }

    // A failed ASSERT leaves this helper alone, and the calling test goes on to its own checks.
    void confirmUpload()
    {
        chooseInMenu("上傳試題");
        ASSERT_TRUE(app.shows("是否要上傳資料"));
        app.tap("YES");
        app.waitForReplies();
    }

    // Leaves the request under way; download() also waits for the reply and takes the alert.
    void submitCode(const QString& code)
    {
        app.tap("+");
        app.commit(code);
        app.tap("送出");
    }

    // Dismisses the alert and returns it.
    QString takeAlert()
    {
        QString alert = app.alert();
        EXPECT_FALSE(app.showsActivityIndicator());
        app.tap("OK");
        return alert;
    }

    QString download(const QString& code)
    {
        submitCode(code);
        app.waitForReplies();
        return takeAlert();
    }
};

TEST_F(BankActionsTest, ANewBankStaysOnlyOnceItHasBeenChanged)
{
    openList(ownBanksSubject);
    app.tap("+");
    EXPECT_TRUE(app.shows("1/1"));
    app.pressBack();
    EXPECT_FALSE(app.shows("未命名的試題"));

    // The untouched bank is gone. This one gets its questions in the bulk mode, which opens from
    // the position label, and so it stays.
    app.tap("+");
    app.tap("1/1");
    app.tap("YES");
    app.tap(app.input());
    app.replaceText(exampleTemplate());
    app.tap("確定");
    app.tap("下一題");
    app.pressBack();
    EXPECT_TRUE(app.shows("未命名的試題"));

    chooseInMenu("修改試題");
    EXPECT_TRUE(app.shows("1/3"));
}

TEST_F(BankActionsTest, DeletingAsksFirst)
{
    givenOwnBank(1);
    openList(ownBanksSubject);
    chooseInMenu("刪除試題");
    EXPECT_EQ(app.alert(), "提示|是否要刪除此試題?|NO|YES");
    app.tap("NO");
    EXPECT_TRUE(app.documents.contains("myQuiz_9.json"));

    chooseInMenu("刪除試題");
    app.tap("YES");
    EXPECT_FALSE(app.shows("解剖"));
    EXPECT_FALSE(app.documents.contains("myQuiz_9.json"));
}

TEST_F(BankActionsTest, ASharedBankIsDownloadedByItsCodeAndPlayed)
{
    const ServiceProcess service;
    // Ten questions are the fewest that may be uploaded.
    givenOwnBank(10);
    openList(ownBanksSubject, service.url());
    confirmUpload();
    EXPECT_EQ(takeAlert(), "提示|上傳成功。|OK");
    const QString code = storedCode();
    EXPECT_TRUE(app.shows("試題代碼 : " + code));

    // An upload starts a wait of 30 seconds. After 10 of them the alert asks for the other 20, and
    // the stored code stays as it was.
    app.advance(10s);
    chooseInMenu("上傳試題");
    EXPECT_EQ(takeAlert(), "提示|請20秒後再試|OK");
    EXPECT_EQ(storedCode(), code);

    openList(downloadedBanksSubject, service.url());
    EXPECT_EQ(download("00000"), notFound);
    EXPECT_EQ(download(code), "解剖|下載成功。|OK");
    // Downloading keys the questions anew under the code, so the tenth, at index 9, changes from
    // 9_10 to the code followed by _10.
    EXPECT_EQ(app.documents.table("downloadedQuiz_" + code + ".json")[9]["N"], code + "_10");
    app.tap("解剖");
    EXPECT_EQ(app.scene(), "quiz");
}

TEST_F(BankActionsTest, ASmallBankAsksForNoCode)
{
    CannedServer server;
    givenOwnBank(9);
    openList(ownBanksSubject, server.url());
    app.tapImage("images/edit.png");
    app.tap("上傳試題");

    EXPECT_EQ(takeAlert(), "提示|目前題數 : 9\n需要有10題以上才可以上傳|OK");
    // A tap beside the menu closes it.
    app.tapAt({centreX, 450});
    EXPECT_FALSE(app.shows("上傳試題"));
}

TEST_F(BankActionsTest, AReplyThatIsNoShareCodeDoesNothing)
{
    CannedServer server;
    givenOwnBank(10);
    openList(ownBanksSubject, server.url());
    // Each reply breaks one rule alone: the first has the form of a code but a bad status, the
    // second a good status and eight characters that are no code.
    for (const CannedServer::Reply& reply : {CannedServer::Reply{502, "12345678"}, {200, "../12345"}}) {
        server.reply = reply;
        chooseInMenu("上傳試題");
        EXPECT_EQ(storedCode(), "");
        EXPECT_FALSE(app.shows("提示"));
    }
    // Both went out without any time passing between them, so a failed request for a code starts
    // no wait.
    EXPECT_THAT(server.requests, SizeIs(2));
}

TEST_F(BankActionsTest, AnyReplyButErrorMeansStored)
{
    CannedServer server;
    // With a code already stored, the upload goes straight to the question without requesting one.
    givenOwnBank(10, "12345678");
    openList(ownBanksSubject, server.url());
    for (const char* body : {"OK", ""}) {
        server.reply = {200, body};
        confirmUpload();
        EXPECT_EQ(takeAlert(), "提示|上傳成功。|OK") << body;
        // One second more than the wait of 30, so that the next round may upload.
        app.advance(31s);
    }
}

TEST_F(BankActionsTest, AFailedUploadSaysSoAndStartsTheWaitAsADeclinedOneDoesNot)
{
    CannedServer server;
    givenOwnBank(10, "12345678");
    openList(ownBanksSubject, server.url());
    chooseInMenu("上傳試題");
    // No time passes before the upload in the loop, which would be refused if declining had
    // started the wait.
    app.tap("NO");

    for (const CannedServer::Reply& reply : {CannedServer::Reply{502, "Bad Gateway"}, {200, "Error"}}) {
        server.reply = reply;
        confirmUpload();
        EXPECT_EQ(takeAlert(), "提示|上傳失敗，請稍後在試。|OK");
        // The failure has just happened, so the whole 30 seconds are still to go.
        chooseInMenu("上傳試題");
        EXPECT_EQ(takeAlert(), "提示|請30秒後再試|OK");
        app.advance(31s);
    }
    EXPECT_THAT(server.requests, Each(QString("POST /apps/quiz/uploadQuiz.php")));
}

TEST_F(BankActionsTest, ABadDownloadLeavesTheEarlierCopy)
{
    const QByteArray bank = R"([{"Q": "題", "A": "a", "R": "A"}])";
    CannedServer server;
    server.reply = {200, bank};
    openList(downloadedBanksSubject, server.url());
    EXPECT_EQ(download("題 ?#"), "未命名的試題|下載成功。|OK");
    // The code is percent-encoded as UTF-8. Left bare, the ? would begin a query and the # a
    // fragment, and the path would end early.
    EXPECT_THAT(server.requests, ElementsAre("GET /apps/quiz/uploadedQuiz/%E9%A1%8C%20%3F%23.json"));
    const QString copy = app.documents.text("downloadedQuiz_題 ?#.json");

    // Differs from the first bank in its text, so that an overwritten copy would show.
    const QByteArray otherBank = QByteArray(bank).replace("題", "別");
    // The body "Not Found" counts as an unknown code even with status 502, while a bank sent with
    // 502 counts as no connection. The fourth case is a valid bank made longer than 8 MiB by the
    // spaces after it.
    const std::pair<CannedServer::Reply, QString> cases[] = {
        {{200, "Not Found"}, notFound},   {{404, otherBank}, notFound},
        {{200, "<html>"}, notFound},      {{200, otherBank + QByteArray(8 << 20, ' ')}, notFound},
        {{502, otherBank}, noConnection}, {{502, "Not Found"}, notFound},
    };
    for (const auto& [reply, alert] : cases) {
        server.reply = reply;
        EXPECT_EQ(download("題 ?#"), alert);
        EXPECT_EQ(app.documents.text("downloadedQuiz_題 ?#.json"), copy);
    }
}

TEST_F(BankActionsTest, ADownloadThatCannotBeSavedOrNeverComesIsNoSuccess)
{
    CannedServer server;
    server.reply = {200, R"([{"Q": "題", "A": "a", "R": "A"}])"};
    app.documents.makeUnreadable("downloadedQuiz_12345.json");
    openList(downloadedBanksSubject, server.url());
    EXPECT_THAT(download("12345").toStdString(), HasSubstr("儲存失敗"));

    // Without a reply the server stays silent, and the request is given up after 8 seconds: at
    // 7900 ms the indicator still turns, and 100 ms later the alert is there.
    server.reply.reset();
    submitCode("12345");
    app.advance(7900ms);
    EXPECT_TRUE(app.showsActivityIndicator());
    app.advance(100ms);
    EXPECT_EQ(takeAlert(), noConnection);
}

TEST_F(BankActionsTest, AnImpossibleCodeIsRefusedWithoutARequest)
{
    openList(downloadedBanksSubject);
    // The empty code leaves the panel open, so the next one can be typed into it; its line break
    // submits it.
    submitCode("");
    app.type("../12\n");
    EXPECT_FALSE(app.shows("請輸入試題代碼"));
    EXPECT_EQ(app.context().platform.http.pendingCount(), 0);

    // The refusal is shown after 1500 ms, with the indicator turning until then although no
    // request is pending.
    app.advance(1499ms);
    EXPECT_TRUE(app.showsActivityIndicator());
    app.advance(1ms);
    EXPECT_EQ(takeAlert(), notFound);
}

} // namespace
} // namespace vellinor
