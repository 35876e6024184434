/*
 * Plays quiz runs through taps, swipes, keys and restarts, then checks what the screen shows and
 * what the stored documents hold. Settings and earlier progress are written before openRun, which
 * launches the app anew, whereas a failing save is staged once the run is open. The helpers of
 * QuizTest turn the heights of marks and the look of stars and heart into lists and counts that a
 * test can compare. NoteTest builds on them and starts with the notebook open over question 1.
 */
#include "app/quizFixture.h"

#include <QDir>

#include <algorithm>

namespace vellinor {
namespace {

constexpr auto endQuestion = "是否要結束測驗?";

struct QuizTest : QuizFixture {
    // Also those of the pages that are drawn ahead and hidden.
    std::vector<Text*> textsAnywhere(const QString& wanted) const
    {
        std::vector<Text*> found;
        // A std::function, because a lambda held in auto could not call itself by name. It
        // descends through the whole stage, so it also finds texts that app.text would pass over
        // as hidden.
        std::function<void(const Group&)> collect = [&](const Group& group) {
            for (const auto& child : group.children()) {
                if (auto* text = dynamic_cast<Text*>(child.get()); text && text->text() == wanted)
                    found.push_back(text);
                if (const auto* inner = dynamic_cast<const Group*>(child.get()))
                    collect(*inner);
            }
        };
        collect(app.context().platform.display.stage());
        return found;
    }

    // Screen heights grow downwards, so a greater value means further down the page.
    double yOf(const QString& text) const { return app.text(text).screenBounds().center().y(); }

    // The options that bear this mark, from top to bottom.
    QStringList markedWith(const QString& image) const
    {
        QStringList options;
        for (const Text* text : app.all<Text>()) {
            // A mark carries no link to its option. The two belong together when their centres lie
            // less than 1 apart in height, and the mark's own column plays no part.
            const auto isBeside = [&](const Image* mark) {
                return std::abs(mark->screenBounds().center().y() - text->screenBounds().center().y()) < 1;
            };
            if (std::ranges::any_of(app.images(image), isBeside))
                options << text->text();
        }
        return options;
    }

    QStringList checked() const { return markedWith("images/right.png"); }
    QStringList crossed() const { return markedWith("images/wrong.png"); }

    auto starsShown() const
    {
        // An unearned star is the same image drawn in grey, so only those in colour are counted.
        return std::ranges::count(app.images("images/star1.png"), false, &Image::isGreyscale);
    }

    // images/heart.png is the sign of a question without a heart, so the heart is read from its
    // absence. Use this only where the strip is on screen, since without the strip the image is
    // absent too.
    bool showsHeart() const { return !app.showsImage("images/heart.png"); }
    // The strip is the row of the stars, whose height is taken from the first star. On it x 141
    // goes back twenty questions, 169 goes on twenty, 268 opens the notebook and 300 toggles the
    // heart.
    void tapStrip(double x)
    {
        app.tapAt({x, app.images("images/star1.png").at(0)->screenBounds().center().y()});
    }
    // A negative distance moves the finger left and leads to the next question, a positive one to
    // the previous.
    void swipe(double distance, double y) { app.flick({centreX, y}, {centreX + distance, y}); }

    static QuestionRecord longQuestion(int number, const QString& caseText)
    {
        QuestionRecord question = numbered(number);
        // Questions given the same caseText have equal cases, which decides whether the scroll
        // position is kept between them. The 900 repeats make the page taller than the screen.
        question.QQ = caseText.repeated(900);
        return question;
    }
};

TEST_F(QuizTest, APaperIsPlayedAcrossARestartToItsResultAndItsMistakesAreReplayed)
{
    app.edition.write("papers/113_1_1.json", R"([
        {"N": 1, "Q": "第1題", "A": "甲", "B": "乙", "R": "A"},
        {"N": 2, "Q": "第2題", "A": "甲", "B": "乙", "R": "B"}])");
    app.documents.write("setting_random", "1");
    app.launch();
    for (const char* label : {"基礎醫學", "113年第1次考古題", "甲", "下一題"})
        app.tap(label);

    app.restart();
    // 甲 now answers question 2, whose key is B. With question 1 right and this one wrong the
    // result is 1 of 2, or 50.
    for (const char* label : {"基礎醫學", "繼 續 測 驗", "甲", "結束測驗", "YES"})
        app.tap(label);
    EXPECT_TRUE(app.shows("50"));

    app.tap("錯誤複習");
    // The review holds only the missed question, so it counts 1/1, and the earlier wrong mark must
    // not come along.
    EXPECT_THAT(app.texts(), IsSupersetOf({"1/1", "第2題"}));
    EXPECT_THAT(crossed(), IsEmpty());
}

TEST_F(QuizTest, AnAnswerIsMarkedEarnsItsStarAndIsFinal)
{
    app.documents.write("saveProgress.json", R"({"113_1_1_1": 2})");
    openRun(numberedSet(2));
    EXPECT_TRUE(app.shows("113年(一) 基礎醫學"));
    EXPECT_EQ(starsShown(), 2);

    app.tap("甲");
    EXPECT_EQ(starsShown(), 3);
    // The stars swell beyond 22 right after the answer and are back at their resting width of 17.5
    // after 600 ms.
    EXPECT_GT(app.images("images/star1.png").at(0)->width(), 22);
    app.advance(600ms);
    EXPECT_DOUBLE_EQ(app.images("images/star1.png").at(0)->width(), 17.5);

    app.tap("下一題");
    EXPECT_EQ(starsShown(), 0);
    EXPECT_THAT(checked(), IsEmpty());
    app.tap("上一題");
    // Question 1 is already answered, so this tap must neither add a cross nor touch the three
    // stored stars.
    app.tap("乙");
    EXPECT_THAT(checked(), ElementsAre("甲"));
    EXPECT_THAT(crossed(), IsEmpty());
    EXPECT_EQ(app.documents.text("saveProgress.json"), R"({"113_1_1_1":3})");
}

TEST_F(QuizTest, FullStarsStillPopOnARightAnswer)
{
    app.documents.write("saveProgress.json", R"({"113_1_1_1": 5})");
    openRun(numberedSet(1));
    app.tap("甲");
    EXPECT_EQ(starsShown(), 5);
    for (const Image* star : app.images("images/star1.png"))
        EXPECT_GT(star->width(), 22);
    // Five stars are the limit: the animation runs, but no star is added to the run's count.
    EXPECT_EQ(app.context().run.addStar, 0);
}

TEST_F(QuizTest, AWrongAnswerClearsTheStarsAndGivesAHeartThatATapTakesBack)
{
    app.documents.write("saveProgress.json", R"({"113_1_1_1": 3})");
    app.documents.write("autoSaveWrong", "1");
    openRun(numberedSet(1));
    app.tap("丙");
    EXPECT_THAT(checked(), ElementsAre("甲"));
    EXPECT_THAT(crossed(), ElementsAre("丙"));
    EXPECT_EQ(starsShown(), 0);
    EXPECT_TRUE(showsHeart());

    // The heart came by itself through autoSaveWrong. One tap removes the key from pastExam.json
    // altogether, and the next writes it back with the value 1.
    tapStrip(300);
    EXPECT_FALSE(showsHeart());
    EXPECT_EQ(app.documents.text("pastExam.json"), "{}");
    tapStrip(300);
    EXPECT_EQ(app.documents.text("pastExam.json"), R"({"113_1_1_1":1})");
}

TEST_F(QuizTest, AnAnswerThatCannotBeSavedIsTakenBackWholeAndCanBeGivenAgain)
{
    app.documents.write("saveProgress.json", R"({"113_1_1_2": 2})");
    app.documents.write("sumAllNum", "40");
    app.documents.write("sumRightNum", "25");
    openRun(numberedSet(4));
    app.tap("下一題");
    // Only the staged file of continueQuiz.json fails, yet the answer has to leave no trace in the
    // other files either: marks, stars and totals must all stand as before.
    app.documents.makeUnreadable("continueQuiz.json.staged");
    app.tap("甲");
    EXPECT_EQ(app.alert(), "提示|儲存失敗，請稍後再試。|OK");
    app.tap("OK");
    // One OK is enough, so the failure is reported once and not for each file concerned.
    EXPECT_EQ(app.alert(), "");
    EXPECT_THAT(checked(), IsEmpty());
    EXPECT_EQ(starsShown(), 2);

    QDir(app.documents.path("continueQuiz.json.staged")).removeRecursively();
    // Moving on with saving possible again would expose any part of the failed answer still held
    // in memory.
    app.tap("下一題");
    app.tap("下一題");
    const auto stored = [this] {
        return std::tuple(app.documents.text("saveProgress.json"), app.documents.text("sumAllNum"),
                          app.documents.text("sumRightNum"),
                          app.documents.table("continueQuiz.json")["rightNum"]);
    };
    // The blank after the colon is the one written at the start of the test, so the file has not
    // been rewritten at all; a saved table has no blank there, as the later comparison shows.
    EXPECT_EQ(stored(), std::tuple(R"({"113_1_1_2": 2})", "40", "25", QJsonValue(0)));

    app.tap("上一題");
    app.tap("上一題");
    app.tap("甲");
    EXPECT_THAT(checked(), ElementsAre("甲"));
    EXPECT_EQ(starsShown(), 3);
    // The second attempt counts once in each place: stars 2 to 3, answers 40 to 41, right answers
    // 25 to 26.
    EXPECT_EQ(stored(), std::tuple(R"({"113_1_1_2":3})", "41", "26", QJsonValue(1)));
}

TEST_F(QuizTest, SeveralChoicesWaitForTheSubmitButtonAndGoWithTheirQuestion)
{
    Questions set = numberedSet(2);
    set[0].R = "BD";
    openRun(set);
    EXPECT_TRUE(app.shows("(多選題)\n\n第1題"));
    app.tap("丁");
    // Leaving the question drops the unsent choice of 丁, so on the return there is nothing to
    // submit.
    app.tap("下一題");
    app.tap("上一題");
    EXPECT_FALSE(app.shows("送出"));

    // A second tap takes an option out again, so 甲 cancels itself and 丙 and 乙 remain.
    for (const char* option : {"丙", "甲", "乙", "甲"})
        app.tap(option);
    EXPECT_FALSE(app.shows("113_1_1_1"));
    app.tap("送出");
    EXPECT_THAT(checked(), ElementsAre("乙", "丁"));
    EXPECT_THAT(crossed(), ElementsAre("丙"));
    EXPECT_FALSE(app.shows("送出"));
    // Options are stored by their number from 1 and in ascending order, whatever the order of the
    // taps: 乙 is 2 and 丙 is 3. A question without an answer is null.
    EXPECT_EQ(app.documents.text("repliedOptions.json"), "[[2,3],null]");
}

TEST_F(QuizTest, AHeartThatCannotBeSavedLeavesAChoiceThatWaitsForTheSubmitButton)
{
    Questions set = numberedSet(1);
    set[0].R = "BD";
    openRun(set);
    app.tap("乙");
    // Damaged only now, so that the run opens normally and the tap on the heart is what fails.
    app.documents.makeUnreadable("pastExam.json");
    tapStrip(300);
    EXPECT_EQ(app.alert(), "提示|儲存失敗，請稍後再試。|OK");
    app.tap("OK");
    EXPECT_FALSE(showsHeart());
    // The button disappears when a choice is dropped, so finding it here shows that 乙 is still
    // chosen.
    EXPECT_TRUE(app.shows("送出"));
    app.tap("丁");
    app.tap("送出");
    EXPECT_THAT(checked(), ElementsAre("乙", "丁"));
}

TEST_F(QuizTest, TheNextQuestionFollowsARightAnswerByItself)
{
    app.documents.write("autoNextQuestion", "1");
    Questions set = numberedSet(4);
    set[1].R = "AB";
    openRun(set);
    // The first 甲 is right and leads to question 2, where 甲, 乙 and 送出 are right together and lead
    // to question 3. The last 乙 is wrong, so the run stays at 3/4.
    for (const char* label : {"甲", "甲", "乙", "送出", "乙"})
        app.tap(label);
    EXPECT_TRUE(app.shows("3/4"));

    app.tap("下一題");
    app.tap("甲");
    // There is no question to follow the last one, so the page stays with its marks and the notice
    // appears.
    EXPECT_TRUE(app.shows("已經是最後一題了"));
    EXPECT_THAT(checked(), ElementsAre("甲"));
}

TEST_F(QuizTest, AContinuedRunShowsItsShuffledOptionsWithTheirFiguresAndMarks)
{
    givenFigure("113_1_1_2_C.png");
    openRun(numberedSet(3));
    app.tap("下一題");
    app.tap("乙");
    // Each inner list gives the paper numbers of the options in display order. For question 2,
    // 3,1,4,2 puts 丙 at (A), 甲 at (B), 丁 at (C) and 乙 at (D).
    app.documents.write("continueQuizSequence.json", "[[1,2,3,4],[3,1,4,2]]");

    continueRun();
    EXPECT_TRUE(app.shows("2/3"));
    EXPECT_NEAR(yOf("丙"), yOf("(A)"), 0.01);
    EXPECT_NEAR(yOf("丁"), yOf("(C)"), 0.01);
    // The C in the file name means the paper's third option, so the figure moves with 丙 to the
    // first row and must lie between it and 甲 in the second.
    EXPECT_THAT(app.images("113_1_1_2_C.png").at(0)->screenBounds().center().y(),
                AllOf(Gt(yOf("丙")), Lt(yOf("甲"))));
    // The saved answer also follows the option and not its row: 乙 was chosen second and is crossed
    // in the fourth.
    EXPECT_THAT(crossed(), ElementsAre("乙"));
}

TEST_F(QuizTest, ASnapshotWithoutItsSetLeadsBackToThePaperList)
{
    openRun(numberedSet(3));
    // The text breaks off and is not valid JSON, so the run can be found but its questions cannot.
    app.documents.write("continueQuizArray.json", "[{");
    continueRun();
    EXPECT_EQ(app.alert(), "提示|沒有題目可以測驗|OK");
    EXPECT_EQ(app.scene(), "level1");
}

TEST_F(QuizTest, ASwipeMovesByOneQuestionAndAnswersNothing)
{
    openRun(numberedSet(3));
    // None of these three may move the run: a swipe back from the first question, a drag that
    // takes three seconds, and a fast one that starts at x 310.
    swipe(140, yOf("乙"));
    app.drag({250, 400}, {100, 400}, 3000ms);
    app.flick({310, 400}, {100, 400});
    EXPECT_TRUE(app.shows("1/3"));

    swipe(-140, yOf("乙"));
    EXPECT_TRUE(app.shows("2/3"));
    swipe(140, 400);
    EXPECT_TRUE(app.shows("1/3"));
    // Two of the swipes began on 乙, so a touch that turns into a swipe must not count as a tap on
    // the option under it.
    EXPECT_EQ(app.documents.text("repliedOptions.json"), "[null,null,null]");

    // From 1/3 two swipes reach the last question and the third asks about ending, with a single
    // dialog.
    for (int i = 0; i < 3; ++i)
        swipe(-140, 400);
    EXPECT_EQ(app.texts().count(endQuestion), 1);
    app.tap("YES");
    EXPECT_EQ(app.scene(), "gameover");
}

// With no button pressed, nothing else in the frame reaches as far down as a taller page.
TEST_F(QuizTest, APagePutUpByASwipeOrARightAnswerIsDrawnWhole)
{
    app.documents.write("autoNextQuestion", "1");
    QuestionRecord taller = numbered(2);
    taller.Q = QString("比第一題長得多的題目").repeated(12);
    openRun({numbered(1), taller, numbered(3)});
    // The pause gives the next page time to be drawn ahead, so the swipe puts up a waiting page
    // rather than building one.
    app.advance(1s);
    swipe(-140, yOf("乙"));
    EXPECT_TRUE(app.shows("2/3"));
    // A full repaint is the yardstick: if the swipe refreshed too small an area, the lower part of
    // the taller page would differ.
    EXPECT_TRUE(app.shownPixels() == app.repaintedPixels()) << "after a swipe";

    swipe(140, yOf("乙"));
    app.advance(1s);
    app.tap("甲");
    EXPECT_TRUE(app.shows("2/3"));
    EXPECT_TRUE(app.shownPixels() == app.repaintedPixels()) << "after a right answer";
}

// On the iPhone the paper list reaches below the quiz's bottom bar, into a band that the quiz leaves bare.
TEST_F(QuizTest, ARunContinuedFromThePaperListLeavesNothingOfTheListShowing)
{
    app.edition.write("papers/113_1_1.json", R"([
        {"N": 1, "Q": "第1題", "A": "甲", "B": "乙", "R": "A"},
        {"N": 2, "Q": "第2題", "A": "甲", "B": "乙", "R": "B"}])");
    app.launch({.device = device::iphone});
    for (const char* label : {"基礎醫學", "113年第1次考古題", "甲"})
        app.tap(label);
    app.tapImage("image/btnBack.png");
    app.tap("YES");
    app.tap("繼 續 測 驗");
    EXPECT_TRUE(app.shows("1/2"));
    // Remains of the list in the bare band would be missing from a full repaint, so comparing the
    // frames brings them out.
    EXPECT_TRUE(app.shownPixels() == app.repaintedPixels());
}

TEST_F(QuizTest, ALongQuestionScrollsToItsEndAndKeepsThePlaceWithinItsCase)
{
    openRun({longQuestion(1, "案"), longQuestion(2, "案"), longQuestion(3, "例")});
    app.turnWheel(100);
    EXPECT_TRUE(app.isInView(app.text("113_1_1_1")));
    // The drag begins on an option, but its 60 units of height make it a scroll, so 甲 must stay
    // unanswered.
    app.drag({centreX, yOf("甲")}, {centreX, yOf("甲") + 60});
    EXPECT_THAT(checked(), IsEmpty());
    const double place = yOf("第1題");

    app.tap("下一題");
    app.advance(300ms);
    // Both questions have the same case, so the reader stays where the case was left. The third
    // has another case and starts from the top, with its own text out of view.
    EXPECT_DOUBLE_EQ(yOf("第2題"), place);
    app.tap("下一題");
    app.advance(300ms);
    EXPECT_FALSE(app.isInView(app.text("第3題")));
}

TEST_F(QuizTest, JumpsAndTheBottomBarStopAtTheEnds)
{
    openRun(numberedSet(30));
    app.tap("上一題");
    EXPECT_TRUE(app.shows("已經是第一題了"));
    EXPECT_LT(app.text("上一題").alpha(), app.text("下一題").alpha());

    // A jump covers 20 questions and is cut off at the ends: 21 and 20 would be 41, so it stops at
    // 30, then 10, and then 1 instead of a number below it.
    const std::pair<double, const char*> jumps[] = {
        {169, "21/30"}, {169, "30/30"}, {141, "10/30"}, {141, "1/30"}, {169, "21/30"}};
    for (const auto& [x, counter] : jumps) {
        tapStrip(x);
        EXPECT_TRUE(app.shows(counter)) << counter;
    }
    EXPECT_EQ(app.text("上一題").alpha(), 1);
}

TEST_F(QuizTest, TheTextSizeIsStoredAndHasItsLimits)
{
    openRun(numberedSet(1));
    for (const auto& [icon, limit] :
         {std::pair{"images/fontSize2.png", "25.3"}, {"images/fontSize1.png", "7.7"}}) {
        // 24 taps are enough to run into the limit from wherever the size stands, the second round
        // starting from the upper limit of the first.
        for (int i = 0; i < 24; ++i)
            app.tapImage(icon);
        EXPECT_EQ(app.documents.text("quizLabelSize"), limit);
    }
    continueRun();
    // The question is drawn at 0.95 of the stored size, here 7.315, and the restart shows that the
    // size was read back.
    EXPECT_DOUBLE_EQ(app.text("第1題").size(), 0.95 * 7.7);
}

// The same question twice in a row, so that its second page is built while its marks change on the first.
TEST_F(QuizTest, APageBuiltAheadShowsWhatChangedWhileItWaited)
{
    QuestionRecord again = numbered(1);
    again.Q = "第1題又來了";
    // A heart, a note and the text size. Each is changed on the first page after the second has
    // been built, and both pages share one key, so the second must show the change as well.
    const std::function<void(QuizTest&)> changes[] = {
        [](QuizTest& test) { test.tapStrip(300); },
        [](QuizTest& test) {
            test.tapStrip(268);
            test.app.advance(100ms);
            test.app.commit("記住");
            test.app.tap("儲存");
            test.app.tapAt({centreX, 400});
        },
        [](QuizTest& test) { test.app.tapImage("images/fontSize2.png"); },
    };
    for (const auto& change : changes) {
        // The rounds share the documents, so the heart, note and size of one round are put back
        // before the next.
        app.documents.write("pastExam.json", "{}");
        app.documents.write("notebook.json", "{}");
        app.documents.write("quizLabelSize", "16.5");
        openRun({numbered(1), again});
        app.advance(1s);
        change(*this);
        const bool hasHeart = showsHeart();
        // Taken from the first page after the change; the second has to agree with it, whatever
        // the change was.
        const bool hasNote = app.showsImage("lib/notebook/note000w.png");

        app.tap("下一題");
        EXPECT_TRUE(app.shows("2/2"));
        EXPECT_EQ(showsHeart(), hasHeart);
        EXPECT_EQ(app.showsImage("lib/notebook/note000w.png"), hasNote);
        EXPECT_DOUBLE_EQ(app.text("第1題又來了").size(),
                         0.95 * app.documents.text("quizLabelSize").toDouble());
    }
}

// Each display of an English question settles its text again, which shortens a long blank once more.
TEST_F(QuizTest, APageBuiltAheadIsDrawnAgainWhenItsTextHasChanged)
{
    QuestionRecord english = numbered(1);
    english.Q = "The " + QString(40, '_') + " is red";
    english.EN = true;
    openRun({english, numbered(2)});
    // The 40 underscores shrink to 15 at the first display and to 5 when the question returns. The
    // page built while question 2 was up still has the longer blank, so it must not be shown as it
    // is.
    EXPECT_TRUE(app.shows(QString(3 * 5, '_')));

    for (const char* button : {"下一題", "上一題"}) {
        app.advance(1s);
        app.tap(button);
    }
    EXPECT_TRUE(app.shows(QString(5, '_')));
    EXPECT_FALSE(app.shows(QString(3 * 5, '_')));
}

// Showing an English question settles its text, and the page drawn ahead of it was drawn so already.
TEST_F(QuizTest, AnEnglishQuestionIsPutUpOnThePageDrawnAheadOfIt)
{
    QuestionRecord english = numbered(2);
    english.Q = "The __ is red";
    english.options = {"red", "blue", "green", "grey"};
    english.EN = true;
    openRun({numbered(1), english});
    app.advance(1s);
    // The text object itself is remembered. Finding the same object on screen later shows that the
    // waiting page was used, where a rebuilt page would hold a new one.
    const Handle<Text> drawnAhead = *textsAnywhere("blue").at(0);

    app.tap("下一題");
    EXPECT_TRUE(app.shows("2/2"));
    EXPECT_EQ(&app.text("blue"), drawnAhead.get());
    // The two underscores become five, and the display must not lengthen the blank once more to
    // ten.
    EXPECT_TRUE(app.shows(QString(5, '_')));
    EXPECT_FALSE(app.shows(QString(2 * 5, '_')));
}

TEST_F(QuizTest, TheBackButtonAsksOnceTheRunIsUnderWay)
{
    openRun(numberedSet(2));
    // Nothing has been answered yet, so the button leaves at once without asking.
    app.tapImage("image/btnBack.png");
    EXPECT_EQ(app.scene(), "level1");

    openRun(numberedSet(2));
    app.tap("甲");
    app.tapImage("image/btnBack.png");
    EXPECT_TRUE(app.shows(endQuestion));
    app.tap("YES");
    EXPECT_EQ(app.scene(), "level1");
    // Leaving by the back button goes to the paper list and not to the result, so no statistics
    // are written.
    EXPECT_FALSE(app.documents.contains("statistics.json"));
}

// Else the lift would open the form, whose page would lie above the dialog and take its taps.
TEST_F(QuizTest, TheBackKeyWhileAFingerIsDownLeavesThatTouchUnfinished)
{
    openRun(numberedSet(2));
    // An answer is needed first, as otherwise the back key would have no reason to ask.
    app.tap("乙");
    app.press(app.text("問題回報").screenBounds().center());
    app.pressBack();
    app.release();
    EXPECT_FALSE(app.shows("返 回"));
    app.tap("YES");
    EXPECT_EQ(app.scene(), "level1");
}

TEST_F(QuizTest, TheAuthorsResumeTheirPlaceAndUseTheArrowKeys)
{
    openRun({longQuestion(1, "案"), numbered(2)}, {.device = device::desktop});
    const double top = yOf("第1題");
    // Without a resume record the right arrow leaves the question in place, while the down arrow
    // scrolls by 120.
    app.pressKey(Qt::Key_Right);
    app.pressKey(Qt::Key_Down);
    app.advance(300ms);
    EXPECT_NEAR(yOf("第1題"), top - 120, 0.01);

    App& context = app.context();
    app.goTo(scene::level1);
    // With the record in place the run opens at question 7; the right arrow makes it 8 and +20
    // makes it 28.
    context.setResumeRecord({.select2 = 1, .nowNum = 7});
    context.run.quizArray = numberedSet(30);
    app.goTo(scene::quiz);
    app.pressKey(Qt::Key_Right);
    app.tap("+20");
    EXPECT_TRUE(app.shows("28/30"));
    EXPECT_EQ(context.run.nowNum222, 28);

    app.tapImage("image/btnBack.png");
    EXPECT_EQ(app.scene(), "level1");
    EXPECT_EQ(app.documents.text("LLLLL.json"), "{}");
}

TEST_F(QuizTest, FiguresStandAroundTheTextAndADamagedOneTakesNoRoom)
{
    givenFigure("113_1_1_1_Q.png");
    givenFigure("113_1_1_1.jpg");
    // The file exists but cannot be decoded. Question 3 has no figure, so equal heights of the two
    // texts show that no gap was kept for the damaged one.
    app.edition.write("dataImage/113_1_1_2_Q.png", "not a picture");
    Questions set = numberedSet(3);
    set[0].Q = "兩\n行";
    openRun(set);
    const QRectF text = app.text("兩\n行").screenBounds();
    // The suffix _Q places a figure above the question's text, and the bare key places it below.
    EXPECT_LT(app.images("113_1_1_1_Q.png").at(0)->screenBounds().bottom(), text.top());
    EXPECT_GT(app.images("113_1_1_1.jpg").at(0)->screenBounds().top(), text.bottom());

    app.tap("下一題");
    const double afterDamaged = yOf("第2題");
    app.tap("下一題");
    EXPECT_EQ(yOf("第3題"), afterDamaged);
}

TEST_F(QuizTest, AnEnglishQuestionIsDrawnWordByWordAndAFractionStacked)
{
    openRun({{.N = "p_1",
              .QQ = "Take *1. twice",
              .Q = "1",
              .options = {"^^^x&&&y", "b"},
              .R = "AB",
              .EN = true}});
    // The marker *1. in the case is drawn as (1), and the question, which is just that number,
    // refers back to it as (1) in red.
    EXPECT_THAT(app.texts(), IsSupersetOf({"Take ", "  (1)    ", "twice ", "Q: ", "(1) ", "為 "}));
    // Two right letters would give a Chinese question the heading for several choices; an English
    // one goes without it.
    EXPECT_THAT(app.texts().filter("多選題"), IsEmpty());
    EXPECT_EQ(app.text("(1)").color(), rgb(1, 0.15, 0.15));
    // ^^^x&&&y is a fraction: what precedes &&& is the numerator and stands over the rest.
    EXPECT_LT(app.text("x").screenBounds().bottom(), app.text("y").screenBounds().top());
}

TEST_F(QuizTest, ALongTitleKeepsClearOfTheCounter)
{
    openRun(numberedSet(100));
    // openRun sets its own subject, so the long one is put in afterwards and the quiz entered
    // again to draw the title.
    app.context().selection.select1 = "精神科與社區衛生護理學概論";
    app.goTo(scene::quiz);
    // Five jumps lead over 21, 41, 61 and 81 to 100, where the counter is at its widest.
    for (int i = 0; i < 5; ++i)
        tapStrip(169);
    EXPECT_LT(app.text("113年(一) 精神科與社區衛生護理學概論").screenBounds().right(),
              app.text("100/100").screenBounds().left());
}

TEST_F(QuizTest, AnExplanationIsOfferedAfterTheAnswerAndStaysOpenForTheVisit)
{
    Questions set = numberedSet(2);
    set[0].Link = "因為如此";
    givenFigure("113_1_1_1_DDD.png");
    openRun(set);
    EXPECT_FALSE(app.shows("解析"));
    app.tap("乙");
    // While an explanation is on offer but closed, the question's key is withheld as well; both
    // appear together.
    EXPECT_FALSE(app.shows("113_1_1_1"));
    app.tap("解析");
    EXPECT_TRUE(app.shows("113_1_1_1"));
    EXPECT_LT(app.images("113_1_1_1_DDD.png").at(0)->screenBounds().bottom(), yOf("因為如此"));

    app.tap("下一題");
    app.tap("甲");
    // Question 2 has no Link, so answering it offers no explanation.
    EXPECT_FALSE(app.shows("解析"));
    app.tap("上一題");
    EXPECT_TRUE(app.shows("因為如此"));
    continueRun();
    // That an explanation is open belongs to the running visit alone and is not restored with the
    // run.
    EXPECT_FALSE(app.shows("因為如此"));
}

TEST_F(QuizTest, SomeExplanationsNeverOpenAndTheAuthorsOpenByThemselves)
{
    Questions set = numberedSet(2);
    set[0].Link = "見 http://example.org";
    set[1].Link = "noshow";
    set[1].From = "112_1_1_9";
    for (const Device& device : {device::android, device::desktop}) {
        openRun(set, {.device = device});
        app.tap("甲");
        // A text with a web address has its button, but the tap opens nothing and the button
        // stays.
        app.tap("解析");
        EXPECT_TRUE(app.shows("解析"));
        EXPECT_THAT(app.texts().filter("http"), IsEmpty());

        app.tap("下一題");
        app.tap("甲");
        EXPECT_FALSE(app.shows("解析"));
        // On the desktop the answer alone brings up the explanation, its origin and the key, even
        // for "noshow". On Android none of the three appears.
        for (const char* text : {"noshow", "112_1_1_9", "113_1_1_2"})
            EXPECT_EQ(app.shows(text), device.isDesktop()) << text;
    }
}

TEST_F(QuizTest, ARecallQuestionIsGradedOnce)
{
    // An empty R with an RR makes a question without options: the written answer is revealed, and
    // the user says whether it was remembered.
    openRun({{.N = "p_1", .Q = "說出來", .R = "", .RR = "答案", .Link = "口訣"}});
    EXPECT_THAT(app.texts(), Not(Contains(AnyOf("p_1", "答案", "解析"))));
    EXPECT_EQ(app.text("顯示答案").color(), grey(0.5));
    app.tap("顯示答案");
    for (const char* grade : {"記得", "不記得"})
        EXPECT_EQ(app.text(grade).color(), grey(0.5)) << grade;
    app.tap("記得");
    EXPECT_EQ(starsShown(), 1);
    app.tap("解析");
    EXPECT_GT(yOf("口訣"), yOf("不記得"));

    continueRun();
    EXPECT_TRUE(app.shows("答案"));
    // The grade was stored before the restart, so a second one changes neither the star nor the
    // total of 1.
    app.tap("不記得");
    EXPECT_EQ(starsShown(), 1);
    EXPECT_EQ(app.documents.text("sumAllNum"), "1");
}

TEST_F(QuizTest, AWrittenAnswerBesideAKeySharesTheRowAndStandsAboveTheExplanation)
{
    openRun({{.N = "p_1", .options = {"甲", "乙"}, .R = "AB", .RR = "答案", .Link = "口訣"}});
    app.tap("甲");
    EXPECT_FALSE(app.shows("顯示答案"));
    app.tap("送出");
    EXPECT_LT(app.text("顯示答案").screenBounds().right(), app.text("解析").screenBounds().left());

    app.tap("解析");
    app.tap("顯示答案");
    // The key has already graded this question, so showing the written answer must not offer a
    // second grading.
    EXPECT_FALSE(app.shows("記得"));
    // The explanation was open first. Revealing the answer has to place it in between, without
    // leaving a second copy of the explanation behind.
    EXPECT_EQ(app.texts().count("口訣"), 1);
    EXPECT_GT(yOf("口訣"), yOf("答案"));
}

TEST_F(QuizTest, AWithheldExplanationLeavesTheMiddleToTheWrittenAnswer)
{
    openRun({{.N = "p_1", .options = {"甲", "乙"}, .R = "A", .RR = "答案", .Link = "noshow"}});
    app.tap("甲");
    // "noshow" offers no 解析 on this device, so the button should stand in the middle. A tap 10
    // right of the centre would miss it if it still kept to the left of a shared row.
    app.tapAt({centreX + 10, yOf("顯示答案")});
    EXPECT_TRUE(app.shows("答案"));
}

struct NoteTest : QuizTest {
    void openNote(const QByteArray& notebook = "{}")
    {
        app.documents.write("notebook.json", notebook);
        openRun(numberedSet(2));
        tapStrip(268);
        app.advance(100ms);
    }

    void tapBackground() { app.tapAt({centreX, 400}); }
    bool showsFilledIcon() const { return app.showsImage("lib/notebook/note000w.png"); }
    // "none" stands for a question without an entry, which keeps a removed note apart from one
    // stored as an empty text.
    QString stored() const { return app.documents.table("notebook.json")["113_1_1_1"].toString("none"); }
};

TEST_F(NoteTest, ANewNoteIsTypedThroughAnInputMethodAndHeldUntilItIsSaved)
{
    openNote();
    app.compose("ㄐㄧˋ");
    // The commit replaces the syllables still being composed. 𠮷 takes two UTF-16 units in a
    // QString, so it would show up an editor that splits such a pair.
    app.commit("記住𠮷");
    app.pressKey(Qt::Key_Return);
    app.type("pH 7");
    // With unsaved text a tap beside the editor neither stores nor closes it; once saved, the same
    // tap closes the notebook.
    tapBackground();
    EXPECT_EQ(stored(), "none");

    app.tap("儲存");
    EXPECT_EQ(stored(), "記住𠮷\npH 7");
    EXPECT_FALSE(app.hasKeyboard());
    tapBackground();
    EXPECT_FALSE(app.shows("筆記本"));
    EXPECT_TRUE(showsFilledIcon());
}

TEST_F(NoteTest, CancellingAndTheBackKeyKeepTheOldNoteAndSavingNothingRemovesIt)
{
    openNote(R"({"113_1_1_1": "舊"})");
    EXPECT_FALSE(app.hasKeyboard());
    const auto retype = [this](const QString& text) {
        app.advance(100ms);
        // An existing note opens without the keyboard, so the field has to be tapped before its
        // text can be replaced.
        app.tap(app.input());
        app.advance(100ms);
        app.replaceText(text);
    };
    retype("");
    app.tap("取消");
    EXPECT_EQ(app.input().text(), "舊");
    EXPECT_TRUE(showsFilledIcon());
    retype("新");
    // The back key discards the new text as 取消 does, but also closes the notebook, which is why it
    // is opened again below.
    app.pressBack();
    EXPECT_EQ(stored(), "舊");

    tapStrip(268);
    retype("");
    app.tap("儲存");
    EXPECT_EQ(stored(), "none");
    EXPECT_FALSE(showsFilledIcon());
}

TEST_F(NoteTest, HidingStoresTheTypedTextWithTheMarkAndShowsTheSign)
{
    openNote();
    app.commit("太簡單");
    app.tap("隱藏本題");
    EXPECT_EQ(stored(), "太簡單（此題已隱藏）");
    EXPECT_TRUE(app.showsImage("lib/notebook/forbidden.png"));

    // With the mark already in the text the button works the other way and strips it, both copies
    // here. Nothing is left, so the entry is removed too.
    app.replaceText("（此題已隱藏）（此題已隱藏）");
    app.tap("隱藏本題");
    EXPECT_EQ(stored(), "none");
    EXPECT_FALSE(app.showsImage("lib/notebook/forbidden.png"));
}

TEST_F(QuizTest, TheHiddenSignStaysWithItsQuestion)
{
    app.documents.write("notebook.json", R"({"113_1_1_2": "（此題已隱藏）"})");
    openRun(numberedSet(3));
    // Only question 2 is hidden: the steps lead to it, on to question 3 and back again.
    for (const auto& [button, signs] : {std::pair{"下一題", 1}, {"下一題", 0}, {"上一題", 1}}) {
        app.tap(button);
        EXPECT_EQ(app.images("lib/notebook/forbidden.png").size(), signs) << button;
    }
}

TEST_F(NoteTest, ANoteThatCannotBeSavedStaysInTheEditor)
{
    openNote();
    app.commit("重要");
    app.documents.makeUnreadable("notebook.json");
    for (const char* button : {"隱藏本題", "儲存"}) {
        app.tap(button);
        EXPECT_TRUE(app.alert().contains("儲存失敗")) << button;
        app.tap("OK");
    }
    // The text is still unsaved after both failures, so this tap must not close the editor and
    // lose it.
    tapBackground();
    EXPECT_TRUE(app.shows("儲存"));
    EXPECT_EQ(app.input().text(), "重要");
}

} // namespace
} // namespace vellinor
