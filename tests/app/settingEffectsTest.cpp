// Each setting, changed on its screen, and what it then does to the paper list or the quiz.
#include "app/settingsFixture.h"

#include <QRegularExpression>

namespace vellinor {
namespace {

const QString newestPaper = "113年第1次考古題";

// Each test changes settings on their own screen and then looks at the paper list or plays the
// newest paper. The paper has 30 questions, all with 甲 as the right answer, so a test knows
// beforehand which taps are right and which are wrong.
struct SettingEffectsTest : SettingsFixture {
    SettingEffectsTest()
    {
        QJsonArray catalogue;
        for (const int year : {113, 110, 108}) {
            for (int place = 1; const char* subject : {"基礎醫學", "科目二", "科目三", "科目四", "科目五"}) {
                const QString paper = QString("%1_1_%2").arg(year).arg(place++);
                catalogue.append(QJsonObject{{"A", year}, {"B", 1}, {"C", subject}, {"P", paper}});
            }
            // Just the first subject's papers are written, because change() always goes on to
            // 基礎醫學. The other four subjects exist in the catalogue alone.
            app.edition.writeTable(QString("papers/%1_1_1.json").arg(year), questions());
        }
        app.edition.writeTable("catalogue.json", catalogue);
        app.launch();
    }

    static QJsonArray questions()
    {
        QJsonArray paper;
        for (int number = 1; number <= 30; ++number) {
            paper.append(QJsonObject{{"N", number},
                                     {"Q", QString("第%1題").arg(number)},
                                     {"A", "甲"},
                                     {"B", "乙"},
                                     {"C", "丙"},
                                     {"D", "丁"},
                                     {"R", "A"}});
        }
        return paper;
    }

    // Goes from the home screen to the settings, and after the change on to the paper list.
    void change(const Action& onSettingsScreen)
    {
        // Starting from the home screen lets a test call this from wherever the last check left
        // the app. The action must end on the settings screen, since the back button tapped next
        // has to lead home.
        app.goTo(scene::level0);
        app.tapImage("images/btnSetting.png");
        onSettingsScreen();
        app.tapImage("image/btnBack.png");
        app.tap("基礎醫學");
    }

    void toggle(const QString& label)
    {
        change([&] { tapControl(label); });
    }

    void openPaperList()
    {
        change([] {});
    }

    QStringList shown(const QString& pattern) const
    {
        // The pattern may match any part of a text, so callers that want a whole text anchor it
        // with ^ and $.
        return app.texts().filter(QRegularExpression(pattern));
    }

    // The matching texts of the newest paper's first three questions.
    QString leafThrough(const QString& pattern)
    {
        QStringList seen;
        app.tap(newestPaper);
        for (int count = 0; count < 3; ++count) {
            seen << shown(pattern).join("");
            app.tap("下一題");
        }
        return seen.join(' ');
    }

    // Answers the newest paper's questions in turn, and gives the counter.
    QString answer(const QStringList& options)
    {
        app.tap(newestPaper);
        for (const QString& option : options) {
            app.tap(option);
            // Gives the quiz time to move on by itself, if it is set to, before the next option is
            // tapped.
            app.advance(2s);
        }
        // The counter names the question now on screen, so "3/30" means that the quiz has moved on
        // twice.
        return shown("^\\d+/30$").join("");
    }
};

TEST_F(SettingEffectsTest, QuestionsAndOptionsAreShuffledUntilThatIsSwitchedOff)
{
    const std::array<QString, 3> cases[] = {
        {"隨機順序出題", "^第\\d+題$", "第1題 第2題 第3題"},
        {"隨機選項順序", "^[甲乙丙丁]$", "甲乙丙丁 甲乙丙丁 甲乙丙丁"},
    };
    for (const auto& [label, pattern, inOrder] : cases) {
        openPaperList();
        // By chance an even shuffle keeps the first three of 30 questions in order once in 30 × 29
        // × 28 = 24360 times, and the options of three questions once in 24 × 24 × 24 = 13824.
        EXPECT_NE(leafThrough(pattern), inOrder);
        toggle(label);
        EXPECT_EQ(leafThrough(pattern), inOrder);
    }
}

TEST_F(SettingEffectsTest, TheYearRangeShortensThePaperList)
{
    openPaperList();
    EXPECT_THAT(shown("次考古題"), SizeIs(3));
    toggle("只顯示 5 年內的題目");
    // The range counts back from the newest year and leaves out its far end: 113 - 5 = 108 drops
    // out and 110 stays. With 3 years, 113 - 3 = 110 drops out as well.
    EXPECT_THAT(shown("次考古題"), ElementsAre(newestPaper, "110年第1次考古題"));
    // The wheel opens at 3 whatever is stored, so closing it at once is enough to pick 3.
    change([&] {
        app.tap("只顯示 5 年內的題目");
        closePicker();
    });
    EXPECT_THAT(shown("次考古題"), ElementsAre(newestPaper));
}

TEST_F(SettingEffectsTest, TheRandomSetHasThePickedSize)
{
    change([&] {
        app.tap("80");
        app.tap("60");
        // The wheel has to come to rest on 60 before the picker is closed and its value taken.
        app.advance(1s);
        closePicker();
    });
    app.tap("隨機試題");
    EXPECT_TRUE(app.shows("1/60"));
}

TEST_F(SettingEffectsTest, AWrongAnswerGetsAHeartOnceThatIsSwitchedOn)
{
    openPaperList();
    answer({"乙"});
    EXPECT_THAT(app.documents.table("pastExam.json").toObject(), IsEmpty());
    toggle("自動將答錯的題目加到愛心");
    answer({"乙"});
    // One entry, from the second answer: switching this on does not reach back to answers given
    // earlier.
    EXPECT_THAT(app.documents.table("pastExam.json").toObject(), SizeIs(1));
}

TEST_F(SettingEffectsTest, TheQuizMovesOnAfterNoAnswerThenAfterAnyThenAfterARightOne)
{
    openPaperList();
    EXPECT_EQ(answer({"甲"}), "1/30");
    toggle("答題後自動跳到下一題");
    EXPECT_EQ(answer({"甲", "乙"}), "3/30");
    change([&] { app.tapImage("images/turn2.png"); });
    // 甲 is right and moves on to question 2, where the wrong 乙 stays. In the mode before, both
    // answers moved on and the counter reached 3.
    EXPECT_EQ(answer({"甲", "乙"}), "2/30");
}

TEST_F(SettingEffectsTest, TheRightAnswerShowsAtOnceWhenAskedFor)
{
    openPaperList();
    // With no options this opens the paper and answers nothing, so a mark seen afterwards comes
    // from the setting.
    answer({});
    EXPECT_FALSE(app.showsImage("images/right.png"));
    toggle("直接顯示正確答案");
    answer({});
    EXPECT_TRUE(app.showsImage("images/right.png"));
}

TEST_F(SettingEffectsTest, TheSearchOpensInTheBrowserWhenAskedFor)
{
    toggle("查詢問題時開啟新視窗");
    for (const QString& label : QStringList{newestPaper, "查詢問題", "網 頁 查 詢"})
        app.tap(label);
    EXPECT_THAT(app.openedUrls.filter(app.context().edition.webSearch), SizeIs(1));
}

TEST_F(SettingEffectsTest, TheThemeAndTheStarIconReachTheQuiz)
{
    // The icon has to be earned before it can be picked, and these 400 stars are enough for it.
    app.documents.write("rewardStarNum1", "400");
    change([&] {
        tapControl("黑底模式");
        tapControl("星星圖示");
        app.tapImage("images/star3.png");
        // Leaves the icon screen for the settings, where change() expects to find the back button
        // that leads home.
        app.pressBack();
    });
    answer({"甲"});
    EXPECT_EQ(app.colorAt({45, 2}), nightBar);
    EXPECT_TRUE(app.showsImage("images/star3.png"));
}

} // namespace
} // namespace vellinor
