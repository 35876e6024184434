// What the quiz opens over a question. These run without the web engine, whose views then stay empty.
#include "app/quizFixture.h"
#include "platform/web/webView.h"

namespace vellinor {
namespace {

struct QuestionPagesTest : QuizFixture {
    // An empty group address is the starting point, and with it 查詢問題 leads straight to the search;
    // a test that wants the chooser calls givenGroup again before openRun.
    QuestionPagesTest() { givenGroup(""); }

    // The whole table is written again, so the other three addresses have to be repeated here to
    // survive a change of the group.
    void givenGroup(const QString& address) const
    {
        app.edition.writeTable("addresses.json", QJsonObject{{"facebookGroup", address},
                                                             {"webSearch", "http://web"},
                                                             {"questionSearch", "http://bank"},
                                                             {"quizReport", "http://report/?id="}});
    }

    static QuestionRecord english()
    {
        // Two right letters make the question wait for 送出, so a first tap on an option only
        // chooses it and does not answer.
        return {.N = "en_1", .Q = "Which one", .options = {"ice cream", "tea"}, .R = "AB", .EN = true};
    }

    // Parked ones too.
    QStringList pages() const
    {
        QStringList addresses;
        for (const WebView* view : app.all<WebView>())
            addresses << view->requested();
        return addresses;
    }

    const QString search = "http://web/search?q=Which+one";
};

TEST_F(QuestionPagesTest, WithoutTheEngineALookUpIsEmptyAndTheConsoleSaysWhy)
{
    openRun({english()});
    app.tap("Which");
    EXPECT_THAT(app.console().filter("No web engine: Cannot load library"), SizeIs(1));
    // The open look-up lies over the quiz, so this tap must not reach the button below it.
    app.tap("結束測驗");
    EXPECT_FALSE(app.shows("是否要結束測驗?"));
    app.tapImage("webReflash.png");
    app.tapImage("webClose2.png");
    EXPECT_THAT(pages(), IsEmpty());
}

TEST_F(QuestionPagesTest, AnOptionIsLookedUpWholeOnceTheQuestionIsAnswered)
{
    openRun({english()});
    app.tap("ice cream");
    EXPECT_THAT(pages(), IsEmpty());
    app.tap("送出");
    app.tap("ice cream");
    ASSERT_THAT(pages(), SizeIs(1));
    EXPECT_TRUE(pages().first().endsWith("#en/zh-TW/ice+cream"));
}

TEST_F(QuestionPagesTest, TheChosenDictionaryIsMarkedAndServesLaterLookUps)
{
    openRun({english()});
    app.tap("Which");
    app.tapImage("webDic.png");
    // This tap follows the opening of the list at once and is ignored; after 30 ms the same tap
    // counts.
    app.tap("Yahoo");
    EXPECT_EQ(app.documents.text("selectDic"), "1") << "a bounce of the finger chooses nothing";
    app.advance(30ms);
    app.tap("Yahoo");

    app.tapImage("webDic.png");
    // Reads the drawn frame at x 300, level with the row's name: the chosen row has a colour
    // there, while another row is white.
    const auto rowColor = [&](const char* row) {
        return app.colorAt({300, app.text(row).screenBounds().center().y()});
    };
    EXPECT_NE(rowColor("Yahoo"), white);
    EXPECT_EQ(rowColor("劍橋"), white);
    app.tapImage("btnBack.png");
    app.tapImage("webClose2.png");
    app.tap("one");
    EXPECT_THAT(pages(), ElementsAre(app.context().edition.dictionaries[2] + "/search?p=one"));
}

TEST_F(QuestionPagesTest, AParkedSearchReturnsAsItWasLeftUntilTheQuestionChanges)
{
    openRun({english(), {.N = "en_2", .Q = "Why", .options = {"a", "b"}, .R = "A"}});
    app.tap("查詢問題");
    // Stands for a link followed inside the page, so that the address differs from what a fresh
    // search would ask for.
    app.all<WebView>().at(0)->request("http://web/followed");
    app.tapImage("hide.png");
    app.tap("查詢問題");
    EXPECT_THAT(pages(), ElementsAre("http://web/followed"));

    app.tapImage("hide.png");
    app.tap("下一題");
    EXPECT_TRUE(app.shows("2/2"));
    EXPECT_THAT(pages(), IsEmpty());
    app.tap("查詢問題");
    EXPECT_THAT(pages(), ElementsAre("http://web/search?q=Why"));
}

TEST_F(QuestionPagesTest, TheBackKeyClosesAParkedSearchAndThenTheLookUp)
{
    openRun({english()});
    app.tap("查詢問題");
    app.tapImage("hide.png");
    app.tap("Which");
    app.tapImage("webDic.png");
    // The first press takes away the parked search although the look-up is in front; the second
    // closes the look-up, and neither gets through to the quiz's own question about ending.
    app.pressBack();
    EXPECT_THAT(pages(), AllOf(SizeIs(1), Not(Contains(search))));
    app.pressBack();
    EXPECT_THAT(pages(), IsEmpty());
    EXPECT_FALSE(app.shows("是否要結束測驗?"));
}

TEST_F(QuestionPagesTest, TheChooserLeadsToTheGroupAndStaysUnderTheSearchPage)
{
    givenGroup("http://group");
    openRun({english()});
    app.tap("查詢問題");
    app.tap("社 團 查 詢");
    EXPECT_THAT(app.openedUrls, ElementsAre("http://group"));
    app.tapImage("info.png");
    EXPECT_EQ(app.alert(), "關於社團查詢|進入社團後，有不會的地方，歡迎在社團中發問。|OK");
    app.tap("OK");

    app.tap("網 頁 查 詢");
    EXPECT_THAT(pages(), ElementsAre(search));
    // Parking uncovers the chooser, which the tap at height 220 then closes; closing the search
    // with webClose2.png instead leaves the chooser open.
    app.tapImage("hide.png");
    app.tapAt({centreX, 220});
    EXPECT_FALSE(app.shows("網 頁 查 詢"));

    app.tap("查詢問題");
    app.tap("網 頁 查 詢");
    app.tapImage("webClose2.png");
    EXPECT_THAT(pages(), IsEmpty());
    EXPECT_TRUE(app.shows("網 頁 查 詢"));
}

TEST_F(QuestionPagesTest, AQuestionWithoutTextIsNotSearchedFor)
{
    const QuestionRecord textless{.N = "1", .options = {"甲", "乙"}, .R = "A"};
    openRun({textless});
    // With neither a group nor a text the button is absent; a group brings it back, but the web
    // row is then dimmed and dead.
    EXPECT_FALSE(app.shows("查詢問題"));

    givenGroup("http://group");
    openRun({textless});
    app.tap("查詢問題");
    app.tap("網 頁 查 詢");
    EXPECT_THAT(pages(), IsEmpty());
    EXPECT_EQ(app.text("網 頁 查 詢").alpha(), 0.2);
}

TEST_F(QuestionPagesTest, TheSettingAndTheDesktopSearchInTheSystemBrowser)
{
    app.documents.write("queryBrowser", "1");
    openRun({english()});
    app.tap("查詢問題");
    openRun({english()}, {.device = device::desktop});
    app.tap("查詢問題");
    app.tap("en_1");
    // The list runs on across both launches. The last entry comes from the tap on the key and adds
    // the options, each on its own line: the line break becomes %0D%0A and "(A)ice cream" becomes
    // %28A%29ice+cream.
    EXPECT_THAT(app.openedUrls, ElementsAre(search, "http://bank/search.php?q=Which+one&type=item",
                                            search + "%0D%0A%28A%29ice+cream%0D%0A%28B%29tea"));
    EXPECT_THAT(pages(), IsEmpty());
}

TEST_F(QuestionPagesTest, TheChooserSearchesForTheQuestionThatAnArrowKeyHasPutUp)
{
    givenGroup("http://group");
    openRun({numbered(1), english()}, {.device = device::desktop});
    // The right arrow changes the question only once a resume record is set, as
    // TheAuthorsResumeTheirPlaceAndUseTheArrowKeys shows.
    app.context().setResumeRecord({.select2 = 1});
    app.tap("查詢問題");
    app.pressKey(Qt::Key_Right);
    app.tap("網 頁 查 詢");
    EXPECT_THAT(app.openedUrls, ElementsAre("http://bank/search.php?q=Which+one&type=item"));
}

TEST_F(QuestionPagesTest, TheReportNamesTheQuestionOnScreenAndReplacesAParkedSearch)
{
    openRun(numberedSet(2));
    app.tap("下一題");
    app.tap("查詢問題");
    app.tapImage("hide.png");
    app.tap("問題回報");
    EXPECT_THAT(pages(), ElementsAre("http://report/?id=113_1_1_2(1.6)"));
    app.tap("返 回");
    EXPECT_THAT(pages(), IsEmpty());
    EXPECT_TRUE(app.shows("第2題"));
}

TEST_F(QuestionPagesTest, BanksAndTheDesktopHaveNoReport)
{
    openRun(numberedSet(2));
    // Set after openRun, which writes a selection of its own; the second openRun puts that one
    // back, so there the device alone decides.
    app.context().selection.select0 = bankCategory;
    app.tap("下一題");
    EXPECT_FALSE(app.shows("問題回報"));
    EXPECT_FALSE(app.shows("增加解析"));
    openRun(numberedSet(1), {.device = device::desktop});
    EXPECT_FALSE(app.shows("問題回報"));
}

} // namespace
} // namespace vellinor
