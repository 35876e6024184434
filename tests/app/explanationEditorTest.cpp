/*
 * Drives the explanation editor of an answered question through its buttons and checks the saved
 * JSON, the shown text and the notices. A test opens a one-question run, with or without an
 * explanation in the question data, then types, saves or leaves the editor. The upload tests point
 * the app at a service process or a canned server, whose address has to be given before the run
 * opens. The JSON file holds one entry per explained question and is "{}" when there are none.
 */
#include "app/quizFixture.h"
#include "driver/cannedServer.h"
#include "support/serviceProcess.h"

#include <QFontMetrics>

namespace vellinor {
namespace {

constexpr auto file = "addDetailText.json";

struct ExplanationEditorTest : QuizFixture {
    // The answer has to be tapped before edit(), which starts from the answered question. A null
    // explanation leaves the question without one of its own.
    void openAnswered(const OptionalText& explanation = {}, const QString& service = Launch().service)
    {
        QuestionRecord question = numbered(1);
        question.Link = explanation;
        openRun({question}, {.device = device::desktop, .service = service});
        app.tap("甲");
        edit();
    }

    void edit()
    {
        app.tap("增加解析");
        app.advance(85ms);
    }

    // Confirms the upload and returns the text of the closing notice. The notice is read after the
    // reply has arrived and before OK closes it.
    QString upload()
    {
        app.tap("上傳");
        app.tap("Yes");
        app.waitForReplies();
        const QString notice = app.alert();
        app.tap("OK");
        return notice;
    }
};

TEST_F(ExplanationEditorTest, AnExplanationIsSavedShownAndRemovedAgain)
{
    openAnswered();
    EXPECT_EQ(app.documents.text(file), "{}");
    app.type("因為\n所以");
    app.tap("OK");
    EXPECT_EQ(app.documents.table(file), json(R"({"113_1_1_1": {"Link": "因為\n所以"}})"));
    EXPECT_TRUE(app.shows("因為\n所以"));

    edit();
    EXPECT_EQ(app.input().text(), "因為\n所以");
    app.type("不要");
    // Leaving this way drops what was typed, so the earlier explanation still stands.
    app.tap("返回");
    EXPECT_TRUE(app.shows("因為\n所以"));

    edit();
    // Saving an empty text removes the question's entry instead of storing an empty string, so the
    // file is back to "{}".
    app.replaceText("");
    app.tap("OK");
    EXPECT_EQ(app.documents.text(file), "{}");
    EXPECT_FALSE(app.shows("因為\n所以") || app.shows("解析"));
}

TEST_F(ExplanationEditorTest, AnExplanationOfTheQuestionDataCanOnlyBeRead)
{
    openAnswered("內建");
    EXPECT_EQ(app.input().text(), "內建");
    EXPECT_FALSE(app.shows("OK"));
}

TEST_F(ExplanationEditorTest, TheTextStaysInTheEditorWhenItCannotBeSaved)
{
    app.documents.makeUnreadable(file);
    openAnswered();
    app.type("心血");
    app.tap("OK");
    EXPECT_TRUE(app.alert().contains("儲存失敗"));
    EXPECT_EQ(app.input().text(), "心血");
    // The failed save must not change the running quiz either, or the app would show a text that
    // is stored nowhere.
    EXPECT_EQ(app.context().run.quizArray.front().Link, std::nullopt);
}

TEST_F(ExplanationEditorTest, EverySymbolHasAGlyphAndCanBeTapped)
{
    openAnswered();
    app.tap("符號");
    EXPECT_FALSE(app.shows("上傳"));

    const QStringList texts = app.texts();
    // The symbols are taken to be the texts from "⁰" to the end of the screen.
    const QStringList symbols = texts.mid(texts.indexOf("⁰"));
    ASSERT_THAT(symbols, SizeIs(67));
    for (const QString& symbol : symbols) {
        EXPECT_TRUE(QFontMetrics(fontOf(Font::regular, 14)).inFontUcs4(symbol.toUcs4().front()))
            << symbol.toStdString();
        app.tap(symbol);
    }
    // The first 66 insert text, and "A" stands for four lines, (A) to (D). The 67th inserts
    // nothing but opens a page, as the next check shows.
    EXPECT_EQ(app.input().text(), symbols.first(66).join("").replace('A', "(A)\n(B)\n(C)\n(D)"));
    EXPECT_THAT(app.openedUrls, ElementsAre(app.context().edition.symbols));
}

TEST_F(ExplanationEditorTest, TheUploadSendsWhatWasSaved)
{
    const ServiceProcess service;
    openAnswered({}, service.url());
    app.type("已存");
    app.tap("OK");
    edit();
    // This text stays unsaved in the editor, so the service must end up with the earlier one.
    app.type("未存");
    app.tap("上傳");
    EXPECT_EQ(app.alert(), "上傳解析|是否要上傳?|No|Yes");
    app.tap("No");
    EXPECT_FALSE(app.showsActivityIndicator());

    EXPECT_EQ(upload(), "提示|上傳成功。|OK");
    EXPECT_EQ(app.documents.text("lastUploadQuizTime"), QString::number(app.clock.secondsSinceEpoch()));
    QByteArray served;
    app.context().platform.http.send({.url = service.url() + "/apps/quiz/uploadedQuiz/" + file},
                                     [&](const HttpReply& reply) { served = reply.body; });
    app.waitForReplies();
    EXPECT_EQ(json(served), json(R"({"113_1_1_1": {"Link": "已存"}})"));
}

TEST_F(ExplanationEditorTest, AnUploadThatIsNotStoredIsAFailure)
{
    CannedServer server;
    openAnswered({}, server.url());
    // A status of 200 is not enough: the body "Error" also means that nothing was stored.
    for (const CannedServer::Reply& reply : {CannedServer::Reply{502, "Bad Gateway"}, {200, "Error"}}) {
        server.reply = reply;
        EXPECT_EQ(upload(), "提示|上傳失敗，請稍後在試。|OK");
    }
}

TEST_F(ExplanationEditorTest, ADamagedFileDoesNotGoUpAsAnEmptyOne)
{
    CannedServer server;
    server.reply = {200, "stored"};
    // The JSON breaks off inside a string and cannot be parsed. The canned reply is neither of the
    // two failures tried above.
    app.documents.write(file, R"({"113_1_1_9": {"Link": "心)");
    openAnswered({}, server.url());
    EXPECT_EQ(upload(), "提示|上傳失敗，請稍後在試。|OK");
}

} // namespace
} // namespace vellinor
