// A service that answers with a redirect: no request of the app goes where it points, and each one
// fails as a lost connection does. The other host, and the redirect's own body, would pass for success.
#include "app/appFixture.h"
#include "driver/cannedServer.h"

namespace vellinor {
namespace {

// An alert as app.alert() gives it: its title, text and button, joined by bars.
constexpr auto connectionFailed = "提示|連線失敗，請稍後在試。|OK";

struct RedirectTest : AppFixture {
    struct Case {
        const char* request;
        QByteArray successfulReply;
        // Runs once for a case, while attempt runs four times in a row, once for each status. An
        // attempt must therefore leave the app where the next one can start.
        std::function<void()> open;
        std::function<QString()> attempt; // what the user is told, and what was stored where nothing is
        QString expected;
    };

    void launch(bool isFeedDue = false)
    {
        // With the present time stored, the feed is not yet due and sends nothing, so it cannot
        // add to the four requests counted for another case. A stored 0 makes it due at once.
        const qint64 lastFeedTime = isFeedDue ? 0 : app.clock.secondsSinceEpoch();
        app.documents.write("lastDownloadTime", QByteArray::number(lastFeedTime));
        app.launch({.service = service.url()});
    }

    void openBankList(const QString& subject, const QString& code = {})
    {
        QJsonArray bank;
        for (int position = 1; position <= 10; ++position)
            bank << QJsonObject{{"N", QString("9_%1").arg(position)}, {"Q", "題"}, {"A", "a"}, {"R", "A"}};
        app.documents.writeTable("myQuiz_9.json", bank);
        // The code decides what a tap on 上傳試題 leads to. With an empty one the request for a share
        // code goes out directly; with "12345678" the upload waits for a YES.
        app.documents.writeTable("myQuizList.json",
                                 QJsonArray{QJsonObject{{"title", "解剖"}, {"id", 9}, {"code", code}}});
        app.documents.write("select0", bankCategory);
        launch();
        app.tap(subject);
    }

    void openBackup()
    {
        launch();
        app.goTo(scene::setting);
        app.scrollTo("備份資料 (測試)");
        app.tapAt({278, app.text("備份資料 (測試)").screenBounds().center().y()});
    }

    void chooseInBankMenu(const QString& action)
    {
        // The same screen serves four attempts, so the menu may still be open from the last one.
        // The edit button is tapped when the action is not in sight.
        if (!app.shows(action))
            app.tapImage("images/edit.png");
        app.tap(action);
    }

    // Dismisses the alert that the reply brought, if any.
    QString reaction()
    {
        // The alert comes with the reply, so reading it any earlier would find none and pass for
        // silence.
        app.waitForReplies();
        QString alert = app.alert();
        if (!alert.isEmpty())
            app.tap("OK");
        return alert;
    }

    std::vector<Case> cases()
    {
        return {
            {"backup", "OK", [this] { openBackup(); },
             [this] {
                 app.tap("備份資料");
                 app.tap("YES");
                 return reaction();
             },
             connectionFailed},
            {"restore", R"({"saveProgress.json": {"q9": 1}})", [this] { openBackup(); },
             [this] {
                 app.tap("還原資料");
                 app.advance(100ms);
                 app.type("ABCDEFGH12");
                 app.tap("送出");
                 return reaction();
             },
             connectionFailed},
            {"share code", "12345678", [this] { openBankList(ownBanksSubject); },
             [this] {
                 chooseInBankMenu("上傳試題");
                 // This failure brings no alert. The stored code is added to the empty text, so a
                 // followed redirect would show up as "12345678".
                 return reaction() + app.documents.table("myQuizList.json")[0]["code"].toString();
             },
             ""},
            {"bank upload", "OK", [this] { openBankList(ownBanksSubject, "12345678"); },
             [this] {
                 chooseInBankMenu("上傳試題");
                 app.tap("YES");
                 const QString said = reaction();
                 // The alert is kept first, then 31 seconds pass, so that the next status does not
                 // start its upload right after this one.
                 app.advance(31s);
                 return said;
             },
             "提示|上傳失敗，請稍後在試。|OK"},
            {"bank download", R"([{"Q": "別處的題", "A": "a", "R": "A"}])",
             [this] { openBankList(downloadedBanksSubject); },
             [this] {
                 app.tap("+");
                 app.commit("12345");
                 app.tap("送出");
                 return reaction();
             },
             connectionFailed},
            {"correction feed", R"({"113_1_1_1": {"R": "#"}})", [] {},
             [this] {
                 // The launch itself sends this request, which is why open does nothing here. Each
                 // launch also sets the stored time back to 0, or the second status would find the
                 // feed no longer due.
                 launch(true);
                 app.advance(100ms);
                 return reaction() + app.documents.text("downloadedQuestions.json");
             },
             ""},
        };
    }

    CannedServer service;
    CannedServer otherHost;
};

TEST_F(RedirectTest, NoRequestFollowsARedirectAndEachCountsAsNoConnection)
{
    for (const Case& request : cases()) {
        SCOPED_TRACE(request.request);
        otherHost.reply = {200, request.successfulReply};
        request.open();
        // Clients may turn a POST into a GET on 301 and 302 but must keep the method on 307 and
        // 308, so both kinds are tried.
        for (const int status : {301, 302, 307, 308}) {
            SCOPED_TRACE(status);
            service.reply = {status, request.successfulReply, (otherHost.url() + "/elsewhere").toUtf8()};
            EXPECT_EQ(request.attempt(), request.expected);
        }
        // One request for each status: opening the screen sent none, and no failure was tried
        // again.
        EXPECT_THAT(service.requests, SizeIs(4));
        EXPECT_THAT(otherHost.requests, IsEmpty());
        service.requests.clear();
    }
}

} // namespace
} // namespace vellinor
