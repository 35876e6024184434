/*
 * Plays short quizzes through the app's own screens and checks the result screen, the review and
 * replay that start from it, and the history of runs. The paper and the question order are written
 * before the launch, since the app is started by openSubject. The helpers build on each other:
 * openPaper leaves the first question on screen, answer moves on through the paper, and finishWith
 * ends on the result screen unless saving fails. The history tests skip the quiz and start from a
 * stored statistics.json. Where saving must fail, the document is made unreadable just before the
 * step that needs it.
 */
#include "app/appFixture.h"
#include "practice/resultCard.h"

#include <QJsonDocument>

namespace vellinor {
namespace {

using namespace resultColor;

// One paper of four questions, played in its own order. 甲 is always right.
struct ResultTest : AppFixture {
    ResultTest()
    {
        QJsonArray paper;
        for (int number = 1; number <= 4; ++number) {
            paper << QJsonObject{
                {"N", number}, {"Q", QString("第%1題").arg(number)}, {"A", "甲"}, {"B", "乙"}, {"R", "A"}};
        }
        app.edition.write("papers/113_1_1.json", QJsonDocument(paper).toJson());
        // "1" is what the settings switch stores to turn shuffling off. Without it no test could
        // tell which question comes next.
        app.documents.write("setting_random", "1");
    }

    void openSubject(const Launch& launch = {})
    {
        app.launch(launch);
        app.tap("基礎醫學");
    }

    void openPaper()
    {
        openSubject();
        app.tap("113年第1次考古題");
    }

    void answer(const QStringList& options)
    {
        for (const QString& option : options) {
            app.tap(option);
            app.tap("下一題");
        }
    }

    void finishWith(const QStringList& options)
    {
        answer(options);
        app.tap("結束測驗");
        app.tap("YES");
    }

    // How much of its length the bar of that colour is filled to.
    double filled(const QColor& color) const
    {
        for (const Rect* rect : app.all<Rect>()) {
            // A bar is known by its colour alone, and 135 is its full length, so the result runs
            // from 0 to 1. A missing bar throws rather than returning 0, which would pass for an
            // empty one.
            if (rect->fill() == color)
                return rect->width() / 135;
        }
        throw std::runtime_error("no such bar");
    }
};

TEST_F(ResultTest, ItTellsHowTheRunWentAndClosesIt)
{
    app.documents.write("starType", "2");
    openPaper();
    app.advance(65s);
    finishWith({"甲", "乙", "甲"});

    // Two of three answers are right, which gives 67, while the bars measure against all four
    // questions: 2/4 and 1/4. The wrong answer costs nothing because its question had no stars
    // yet, so the gain is +2. The total still reads 0/20 because counting has not begun.
    EXPECT_THAT(app.texts(), IsSupersetOf({"113年(一) 基礎醫學", "測驗時間  1:05", "67", "繼續加油！", "2",
                                           "1", "+2", "0/20"}));
    EXPECT_DOUBLE_EQ(filled(rightBlue), 0.5);
    EXPECT_DOUBLE_EQ(filled(wrongPink), 0.25);
    EXPECT_TRUE(app.showsImage("images/star5.png"));

    app.tap("返 回");
    EXPECT_EQ(app.scene(), "level1");
    EXPECT_FALSE(app.shows("繼 續 測 驗"));
    app.tapImage("images/statisticsIcon.png");
    // The run is dated by its end: it starts at 14:05 and 65 seconds later it is 14:06.
    EXPECT_THAT(app.texts(), IsSupersetOf({"113年(一)考古題", "2024-03-09 14:06", "67%"}));
}

TEST_F(ResultTest, ARunWithoutAnswersHasNothingToReviewOrToRecord)
{
    openPaper();
    finishWith({});
    app.advance(2s);
    EXPECT_THAT(app.texts(), IsSupersetOf({"0", "繼續加油！", "+0", "0/20"}));
    // The three shares cannot be negative, so a sum of 0 means that each bar is empty.
    EXPECT_EQ(filled(rightBlue) + filled(wrongPink) + filled(starGold), 0);

    // With no wrong answers there is nothing to play, and the tap leaves the result screen in
    // place.
    app.tap("錯誤複習");
    EXPECT_EQ(app.scene(), "gameover");
    app.pressBack();
    EXPECT_EQ(app.scene(), "level1");
    EXPECT_FALSE(app.documents.contains("statistics.json"));
}

TEST_F(ResultTest, LostStarsAreCountedDownOneByOneAfterASecond)
{
    // The stored stars add up to 3 + 5 = 8. A wrong answer to question 1 takes away its 3, so the
    // count must end at 5.
    app.documents.write("saveProgress.json", R"({"113_1_1_1": 3, "113_1_1_4": 5})");
    openPaper();
    finishWith({"乙"});

    // Each wait adds to the ones before: 8 still stands at 1099 ms, 7 shows at 1100, 6 at 1200 and
    // 5 at 1300. The last five seconds prove that it stops there.
    const std::pair<milliseconds, int> steps[] = {{1099ms, 8}, {1ms, 7}, {100ms, 6}, {100ms, 5}, {5s, 5}};
    for (const auto& [wait, stars] : steps) {
        app.advance(wait);
        EXPECT_THAT(app.texts(), Contains(QString("%1/20").arg(stars)));
        EXPECT_DOUBLE_EQ(filled(starGold), stars / 20.0);
    }
    EXPECT_EQ(app.text("-3").color(), lossRed);
}

TEST_F(ResultTest, AReplayBegunDuringTheCountUpStartsAfreshFromTheWholeGain)
{
    openPaper();
    app.advance(30s);
    finishWith({"甲", "甲", "乙"});
    // Long enough for the first of the two stars to be counted, so the replay cuts the count off
    // halfway.
    app.advance(1100ms);
    EXPECT_TRUE(app.shows("1/20"));

    app.tap("再次測驗");
    EXPECT_TRUE(app.shows("第1題"));
    app.advance(9s);
    finishWith({"甲", "甲", "甲"});
    // The total starts at 2, not at the 1 last shown, and then grows by 3 to 5. The time is that
    // of the replay alone, without the 30 seconds of the first run.
    EXPECT_THAT(app.texts(), IsSupersetOf({"測驗時間  0:09", "100", "太棒了！", "2/20"}));
    EXPECT_EQ(app.text("+3").color(), starGold);
    EXPECT_DOUBLE_EQ(filled(rightBlue), 0.75);
    app.advance(2s);
    EXPECT_TRUE(app.shows("5/20"));
}

TEST_F(ResultTest, TheReviewPlaysOnlyTheWrongAnswersAndSoDoesItsReplay)
{
    openPaper();
    finishWith({"甲", "乙", "甲", "乙"});

    // Questions 2 and 4 were wrong. In the review 2 is answered rightly, yet the replay brings it
    // back: it repeats the set just played, not what is still wrong.
    for (const char* button : {"錯誤複習", "再次測驗"}) {
        SCOPED_TRACE(button);
        app.tap(button);
        EXPECT_TRUE(app.shows("第2題"));
        answer({"甲"});
        EXPECT_TRUE(app.shows("第4題"));
        finishWith({"乙"});
        EXPECT_DOUBLE_EQ(filled(rightBlue), 0.5);
    }
    // New runs go in front, so the full run with its 2 and 2 stands last, behind the review and
    // its replay.
    EXPECT_EQ(app.documents.table("statistics.json"), json(R"j({"Vellinor_基礎醫學": [
        {"n": "113年(一)", "r": 1, "w": 1, "t": "2024-03-09 14:05"},
        {"n": "113年(一)", "r": 1, "w": 1, "t": "2024-03-09 14:05"},
        {"n": "113年(一)", "r": 2, "w": 2, "t": "2024-03-09 14:05"}]})j"));
}

TEST_F(ResultTest, AContinuedRunCountsAllItsAnswersButOnlyItsLastSitting)
{
    openPaper();
    app.advance(100s);
    answer({"乙", "甲"});

    // Launches the app again over the same documents, so the run can come back only from what was
    // stored.
    openSubject();
    app.advance(20s);
    app.tap("繼 續 測 驗");
    app.advance(7s);
    finishWith({"甲"});
    // The answers of both sittings count: 乙, 甲 and 甲 make two right of three, hence 67. Neither
    // the first 100 seconds nor the 20 spent on the list are in the 0:07.
    EXPECT_THAT(app.texts(), IsSupersetOf({"113年(一) 基礎醫學", "測驗時間  0:07", "67", "+2", "0/20"}));

    app.tap("錯誤複習");
    EXPECT_TRUE(app.shows("第1題"));
    finishWith({"甲"});
    EXPECT_DOUBLE_EQ(filled(rightBlue), 1);
}

struct HistoryTest : ResultTest {
    static constexpr auto twoSubjects = R"j({"Vellinor_別科": [{"r": 1}], "Vellinor_基礎醫學": [
        {"n": "隨機試題", "r": 17, "w": 3, "t": "2024-03-09 14:05"},
        {"n": "112年(二)", "r": 1, "w": 2, "t": "2023-12-31 09:00"}]})j";

    void openHistory(const QByteArray& stored, const Launch& launch = {})
    {
        app.documents.write("statistics.json", stored);
        openSubject(launch);
        app.tapImage("images/statisticsIcon.png");
    }
};

TEST_F(HistoryTest, ItListsTheRunsOfItsSubjectInStoredOrder)
{
    openHistory(twoSubjects);
    app.tap("隨機試題");
    // The share is rounded up: 17 of 20 is 85%, but 1 of 3 shows as 34%. The tap on a row before
    // this changed nothing.
    EXPECT_THAT(app.texts(), ElementsAre("成績統計", "隨機試題", "2024-03-09 14:05", "17", "3", "85%",
                                         "112年(二)考古題", "2023-12-31 09:00", "1", "2", "34%", "清除紀錄"));
}

TEST_F(HistoryTest, TheOldestOfThirtyRunsScrollsClearOfTheBottomInset)
{
    QJsonArray runs;
    // Thirty runs go from year 113 down to 84. The time holds just the year, so the last row can
    // be found by the text "84".
    for (int year = 113; runs.size() < 30; --year)
        runs << QJsonObject{{"n", QString("%1年").arg(year)}, {"r", 1}, {"t", QString::number(year)}};
    openHistory(QJsonDocument(QJsonObject{{"Vellinor_基礎醫學", runs}}).toJson(), {.device = device::iphone});

    app.scrollTo("84年考古題");
    app.turnWheel(10);
    app.advance(1s);
    EXPECT_TRUE(AppDriver::isInView(app.text("84")));
    EXPECT_LT(app.text("84").screenBounds().bottom(), app.context().geometry.safeBottom());
}

TEST_F(HistoryTest, ClearingEmptiesThisSubjectOnly)
{
    openHistory(twoSubjects);
    // The second round clears a subject that is already empty, which must neither fail nor touch
    // the other one.
    for (int time = 0; time < 2; ++time) {
        app.tap("清除紀錄");
        app.tap("YES");
        EXPECT_THAT(app.texts(), ElementsAre("成績統計", "清除紀錄"));
        // The subject's key goes too, rather than staying behind with an empty list.
        EXPECT_EQ(app.documents.table("statistics.json"), json(R"({"Vellinor_別科": [{"r": 1}]})"));
    }
    // The note that there are no records appears on the next visit; right after clearing, just the
    // title and the button are left.
    app.tapImage("image/btnBack.png");
    app.tapImage("images/statisticsIcon.png");
    EXPECT_TRUE(app.shows("目前沒有紀錄"));
}

// Nothing of the run is stored: no entry in the history, and the snapshot still offers to go on.
TEST_F(ResultTest, AFinishThatCannotBeSavedLeavesTheQuizAsItWas)
{
    openPaper();
    app.tap("甲");
    app.tap("下一題");
    app.documents.makeUnreadable("statistics.json");
    app.tap("結束測驗");
    app.tap("YES");
    EXPECT_TRUE(app.alert().contains("儲存失敗"));
    app.tap("OK");
    EXPECT_EQ(app.scene(), "quiz");
    EXPECT_TRUE(app.shows("第2題"));
    EXPECT_EQ(app.context().run.rightNum, 1);
}

TEST_F(ResultTest, AnOpeningThatCannotBeSavedLeavesTheList)
{
    openSubject();
    // Opening a paper has to store its snapshot first. When that fails no quiz starts, and the
    // list has nothing to continue.
    app.documents.makeUnreadable("continueQuiz.json");
    app.tap("113年第1次考古題");
    EXPECT_TRUE(app.alert().contains("儲存失敗"));
    app.tap("OK");
    EXPECT_EQ(app.scene(), "level1");
    EXPECT_FALSE(app.shows("繼 續 測 驗"));
}

TEST_F(HistoryTest, RunsThatCannotBeClearedStayListed)
{
    openHistory(twoSubjects);
    app.documents.makeUnreadable("statistics.json");
    app.tap("清除紀錄");
    app.tap("YES");
    EXPECT_TRUE(app.alert().contains("儲存失敗"));
    EXPECT_TRUE(app.shows("85%"));
}

TEST_F(HistoryTest, NeitherNoNorTheBackKeyClearsAnything)
{
    openHistory(twoSubjects);
    app.tap("清除紀錄");
    app.tap("NO");
    EXPECT_TRUE(app.shows("85%"));

    app.tap("清除紀錄");
    EXPECT_TRUE(app.shows("是否要清除紀錄 ?"));
    // One press takes away both the question and the history page behind it, and counts as a NO.
    app.pressBack();
    EXPECT_EQ(app.scene(), "level1");
    EXPECT_FALSE(app.shows("YES"));
    EXPECT_EQ(app.documents.table("statistics.json"), json(twoSubjects));
}

} // namespace
} // namespace vellinor
