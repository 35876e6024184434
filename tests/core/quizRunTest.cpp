/*
 * Follows a quiz run from opening through answers and moves to its close. The run shares its
 * RunState with the test and holds its changes in the tables; saveHeld writes them, and settle
 * then tells the run whether that worked, so that it can keep the step or take it back. A snapshot
 * on disk, made of the set, the option orders, the replies and a summary, lets a later run go on
 * from there. Several tests block or damage one of these files to see that the parts stay
 * together.
 */
#include "core/run/quizRun.h"

#include "core/questions/questionMarks.h"
#include "core/run/history.h"
#include "core/run/runResult.h"
#include "support/storeFixture.h"

#include <QDir>

namespace vellinor {
namespace {

// Options are numbered from 0 here, while the stored files number them from 1.
constexpr int A = 0, B = 1, C = 2, D = 3;

QuestionRecord asked(const QString& key, const QString& answer)
{
    return {.N = key, .Q = "?", .options = {"a", "b", "c", "d"}, .R = answer};
}

struct QuizRunTest : StoreFixture {
    // As the end of an event does.
    bool store(QuizRun& run)
    {
        const bool isSaved = tables.saveHeld();
        // Settling must come after the save, because its result decides whether the run keeps what
        // it did or goes back. The return value tells whether the page has to be drawn again.
        pageChanged = run.settle(isSaved);
        return isSaved;
    }

    bool pageChanged = false;

    QuizRun start(Questions set)
    {
        state.continueQuizMode = false;
        state.quizArray = std::move(set);
        QuizRun run = QuizRun::open({tables, settings, selection, state}, random).value();
        // The result is not checked, so a test may block a file beforehand and still get its run.
        store(run);
        return run;
    }

    // As after a restart: nothing is left but the files.
    std::optional<QuizRun> resume(int startPosition = 1)
    {
        state = {.continueQuizMode = true};
        // The name of the paper is cleared so that it has to come from the snapshot.
        selection.select2.clear();
        auto run = QuizRun::open({tables, settings, selection, state}, random, startPosition);
        if (run)
            store(*run);
        return run;
    }

    // The third question has no options and no key, just a written answer, so it is graded by the
    // reader. The second needs two choices.
    Questions mixedSet() const
    {
        return {
            asked("p_1", "A"), asked("p_2", "BD"), {.N = "p_3", .R = "", .RR = "written"}, asked("p_4", "C")};
    }

    static QString marksOf(const QuizRun& run)
    {
        QString marks;
        // The letters stand in the order of the enumeration: no mark, right, wrong, missed. A
        // value added or moved there needs the same change here.
        for (const int option : {A, B, C, D})
            marks += ".RWm"[static_cast<int>(run.markOf(run.position(), option))];
        return marks;
    }

    QString lifetime() const
    {
        return settings.readSetting("sumRightNum") + '/' + settings.readSetting("sumAllNum");
    }

    Selection selection{.select0 = "類", .select1 = "科", .select2 = "113年(一)"};
    RunState state;
    // The seed is fixed because a later test needs a shuffle that differs from the paper order.
    Random random{7};
};

TEST_F(QuizRunTest, OnlyTheWholeKeyIsRightAndOnlyAChoiceOutsideItEarnsAHeart)
{
    const struct {
        const char* key;
        ChosenOptions chosen;
        const char* marks;
        bool isRight;
        bool hasHeart;
    } cases[] = {{"B", {B}, ".R..", true, false},        {"B", {C}, ".mW.", false, true},
                 {"BD", {B, D}, ".R.R", true, false},    {"BD", {B}, ".R.m", false, false},
                 {"BD", {B, C, D}, ".RWR", false, true}, {"BD", {A, B}, "WR.m", false, true},
                 {"", {A, C}, "W.W.", false, true},      {"BB", {B}, ".W..", false, true}};
    settings.writeSetting("autoSaveWrong", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marks);
        // The marks double as the question's key, which gives each case its own entry among the
        // hearts. A new run also starts its counts from zero, so each case sees 1 and 0.
        QuizRun run = start({asked(c.marks, c.key)});
        EXPECT_EQ(marksOf(run), "....");
        EXPECT_EQ(run.judgeAnswer(c.chosen), c.isRight);
        ASSERT_TRUE(store(run));
        EXPECT_EQ(marksOf(run), c.marks);
        EXPECT_EQ(documents.table("pastExam.json")[c.marks] == 1, c.hasHeart);
        EXPECT_EQ(state.rightNum, c.isRight ? 1 : 0);
        EXPECT_EQ(state.wrongNum, c.isRight ? 0 : 1);
        EXPECT_EQ(state.wrongQuizArray, c.isRight ? Questions() : state.quizArray);
    }
    EXPECT_EQ(lifetime(), "2/8");
}

TEST_F(QuizRunTest, StarsGrowToFiveFallToNoneAndAreEarnedOnce)
{
    documents.write("saveProgress.json", R"({"full":5,"lost":3,"other":2})");
    QuizRun run = start({asked("new", "A"), asked("full", "A"), asked("lost", "B")});
    for (int i = 0; i < 3; ++i) {
        run.judgeAnswer({A});
        // The question is already judged, so this second answer must change neither stars nor
        // counts.
        run.judgeAnswer({B});
        run.moveBy(1);
    }
    ASSERT_TRUE(store(run));
    EXPECT_EQ(documents.table("saveProgress.json"), json(R"({"new":1,"full":5,"other":2})"));
    // One star gained for "new", none for "full", which already has five, and all three lost for
    // "lost": 1 + 0 - 3. A question left with no stars loses its entry.
    EXPECT_EQ(state.addStar, -2);
    EXPECT_EQ(lifetime(), "2/3");
    EXPECT_FALSE(documents.contains("pastExam.json"));
}

TEST_F(QuizRunTest, ASelfGradeMovesStarsButNotTheScoreAndIsSavedAtOnce)
{
    documents.write("saveProgress.json", R"({"p_3":2})");
    QuizRun graded = start({mixedSet()[2]});
    graded.gradeRecall(RecallGrade::remembered);
    ASSERT_TRUE(store(graded));

    QuizRun run = resume().value();
    EXPECT_EQ(run.recallGrade(run.position()), RecallGrade::remembered);
    run.gradeRecall(RecallGrade::forgotten);
    // The first grade raised the stars from 2 to 3. Grading again after a restart moves nothing,
    // or the stars and the lifetime count would change with each new opinion.
    EXPECT_EQ(documents.table("saveProgress.json"), json(R"({"p_3":3})"));
    EXPECT_EQ(state.addStar, 1);
    EXPECT_EQ(lifetime(), "1/1");
    // A self-grade does not count as progress in the score, so the run still passes for one that
    // has not begun.
    EXPECT_TRUE(run.isAtOutset());
}

TEST_F(QuizRunTest, AFailedStoreTakesTheWholeAnswerBackAndItCanBeGivenAgain)
{
    documents.write("saveProgress.json", R"({"p_1":2})");
    QuizRun run = start(mixedSet());
    // Blocks the name under which the summary is staged before it replaces the old file, so the
    // save fails as a whole.
    documents.makeUnreadable("continueQuiz.json.staged");
    run.judgeAnswer({A});
    run.moveBy(1);
    // Before the save the answer already shows in the tables. Afterwards the star, the reply, the
    // counts and the move must all be gone together.
    EXPECT_EQ(QuestionMarks(tables).starLevel("p_1"), 3);
    EXPECT_FALSE(store(run));
    EXPECT_TRUE(pageChanged);
    EXPECT_EQ(run.position(), 1);
    EXPECT_FALSE(run.isAnswered(run.position()));
    EXPECT_EQ(QuestionMarks(tables).starLevel("p_1"), 2);
    EXPECT_EQ(std::tuple(state.rightNum, state.addStar), std::tuple(0, 0));

    QDir(documents.path("continueQuiz.json.staged")).removeRecursively();
    run.moveBy(1);
    // This save works, and nothing of the failed answer may slip in with it.
    ASSERT_TRUE(store(run));
    EXPECT_EQ(documents.text("repliedOptions.json"), "[null,null,null,null]");
    EXPECT_EQ(documents.table("saveProgress.json"), json(R"({"p_1":2})"));
    EXPECT_EQ(lifetime(), "0/0");

    run.moveBy(-1);
    EXPECT_TRUE(run.judgeAnswer({A}));
    ASSERT_TRUE(store(run));
    EXPECT_EQ(documents.table("saveProgress.json"), json(R"({"p_1":3})"));
    EXPECT_EQ(documents.table("continueQuiz.json")["rightNum"], 1);
    // The answer was judged twice but counted once, as the failed attempt left no trace in the
    // lifetime numbers.
    EXPECT_EQ(lifetime(), "1/1");
}

TEST_F(QuizRunTest, ShowingTheAnswersKeepsPaperOrderAndCountsOnlySelfGrades)
{
    settings.writeSetting("setting_showAnswer", 1);
    QuizRun run = start(mixedSet());
    // Each question is answered from its key at the start: A is 1 and BD is [2,4]. The recall
    // question stays open and has an empty order, as it has no options.
    EXPECT_EQ(documents.text("repliedOptions.json"), "[1,[2,4],null,3]");
    EXPECT_EQ(documents.text("continueQuizSequence.json"), "[[1,2,3,4],[1,2,3,4],[],[1,2,3,4]]");
    EXPECT_EQ(marksOf(run), "R...");
    run.moveBy(2);
    run.gradeRecall(RecallGrade::remembered);
    ASSERT_TRUE(store(run));
    EXPECT_EQ(lifetime(), "1/1");

    QuestionRecord beyondF{.N = "p_5", .options = {"a", "b", "c", "d", "e", "f", "g"}, .R = "G"};
    EXPECT_TRUE(start({beyondF}).judgeAnswer({6}));
    // The choice of G is right, yet with the answers shown it adds nothing to the lifetime count.
    EXPECT_EQ(lifetime(), "1/1");
}

TEST_F(QuizRunTest, TheSettingsDecideWhichAnswersMoveOn)
{
    const QuizRun run = start(mixedSet());
    EXPECT_FALSE(run.movesOnAfter(true));
    // The run is already open and const, so the settings must be read at each call for this change
    // to show.
    settings.writeSetting("autoNextQuestion", 1);
    EXPECT_TRUE(run.movesOnAfter(true));
    EXPECT_FALSE(run.movesOnAfter(false));
    settings.writeSetting("autoNextQuestionType", 2);
    EXPECT_FALSE(run.movesOnAfter(false));
    // With type 1 a wrong answer moves on as well; with 2, or with no type set, only a right one
    // does.
    settings.writeSetting("autoNextQuestionType", 1);
    EXPECT_TRUE(run.movesOnAfter(false));
}

TEST_F(QuizRunTest, AContinuedRunIsAsItWasLeft)
{
    state.gameoverStarCount = 40;
    QuizRun left = start(mixedSet());
    left.judgeAnswer({A});
    left.moveBy(1);
    left.judgeAnswer({B, C});
    ASSERT_TRUE(store(left));
    const OptionOrder order = left.optionOrder(left.position());
    // If the shuffle happened to give the paper order, the comparison after the restart would
    // prove nothing.
    ASSERT_NE(order, paperOrder(left.question(left.position())));
    const QString summary = documents.text("continueQuiz.json");
    EXPECT_EQ(json(summary.toUtf8()),
              json(R"j({"nowNum":2,"rightNum":1,"wrongNum":1,"addStar":1,"select0":"類",
        "select1":"科","select2":"113年(一)","gameoverStarCount":40})j"));
    // Replies are stored by the option's number in the paper, B and C as 2 and 3, whatever place
    // they had on the screen.
    EXPECT_EQ(documents.text("repliedOptions.json"), "[1,[2,3],null,null]");

    const QuizRun run = resume().value();
    EXPECT_EQ(run.position(), 2);
    EXPECT_EQ(run.optionOrder(run.position()), order);
    EXPECT_EQ(marksOf(run), ".RWm");
    EXPECT_EQ(state.quizArray, mixedSet());
    EXPECT_THAT(state.wrongQuizArray, ElementsAre(mixedSet()[1]));
    // Opening and saving again must not alter the summary, or each restart would shift the run a
    // little.
    EXPECT_EQ(documents.text("continueQuiz.json"), summary);
}

TEST_F(QuizRunTest, ARunIsOfferedOnlyForItsOwnSubjectAndNeverForABank)
{
    EXPECT_FALSE(isRunOffered(tables, selection));
    start(mixedSet());
    EXPECT_TRUE(isRunOffered(tables, selection));
    EXPECT_FALSE(isRunOffered(tables, {.select0 = "類", .select1 = "別科"}));
    EXPECT_FALSE(isRunOffered(tables, {.select0 = "別類", .select1 = "科"}));

    // A summary that names no subject is offered wherever the reader is, except in the banks.
    documents.write("continueQuiz.json", "{}");
    EXPECT_TRUE(isRunOffered(tables, selection));
    EXPECT_FALSE(isRunOffered(tables, {.select0 = bankCategory}));
}

TEST_F(QuizRunTest, ASetThatCannotBeSavedIsNeverPairedWithAnotherRunsProgress)
{
    QuizRun old = start(mixedSet());
    old.judgeAnswer({A});
    ASSERT_TRUE(store(old));
    const QString oldSummary = documents.text("continueQuiz.json");
    // With one part of the new set blocked, the set, the orders and the summary of the old run
    // must all stay. A new summary beside the old set would count answers for the wrong questions.
    documents.makeUnreadable("continueQuizSequence.json.staged");

    QuizRun run = start({asked("q_1", "A"), asked("q_2", "A")});
    run.moveBy(1);
    EXPECT_FALSE(store(run));
    EXPECT_EQ(documents.text("continueQuiz.json"), oldSummary);
    EXPECT_EQ(documents.table("continueQuizArray.json"), toJson(mixedSet()));

    QDir(documents.path("continueQuizSequence.json.staged")).removeRecursively();
    // The failed save put the run back at question 1, so the step has to be made again to reach
    // q_2.
    run.moveBy(1);
    ASSERT_TRUE(store(run));
    const QuizRun resumed = resume().value();
    EXPECT_EQ(resumed.question(resumed.position()).N, "q_2");
}

TEST_F(QuizRunTest, AnotherEventsSavedStepLeavesAnUnsavedSetToBeSaved)
{
    QuizRun old = start(mixedSet());
    ASSERT_TRUE(store(old));
    documents.makeUnreadable("continueQuizArray.json.staged");
    QuizRun run = start({asked("q_1", "A"), asked("q_2", "A")});
    QDir(documents.path("continueQuizArray.json.staged")).removeRecursively();

    // The notebook stands for another part of the program that saves between the failed and the
    // next step. Its success says nothing about the set, so the run must not take its own files
    // for saved, and the next move has to write them.
    tables.hold({{"notebook.json", json(R"({"q_1":"x"})")}});
    EXPECT_TRUE(store(run));
    run.moveBy(1);
    ASSERT_TRUE(store(run));
    EXPECT_EQ(documents.table("continueQuizArray.json"), toJson(state.quizArray));
}

TEST_F(QuizRunTest, WhatIsImpossibleInASnapshotIsMended)
{
    start(mixedSet());
    documents.write("continueQuiz.json", R"({"nowNum":5,"rightNum":"x"})");
    // An order that repeats an option gives way to the paper order, and so does the missing fourth
    // one. The recall question gets an empty order. The second is a proper one and is kept.
    documents.write("continueQuizSequence.json", "[[2,2,3,4],[4,3,2,1],[1]]");
    // Five replies for four questions: none of them survives.
    documents.write("repliedOptions.json", "[5,2,3,[3],1]");
    EXPECT_EQ(resume().value().position(), 1);
    EXPECT_EQ(documents.text("continueQuizSequence.json"), "[[1,2,3,4],[4,3,2,1],[],[1,2,3,4]]");
    EXPECT_EQ(documents.text("repliedOptions.json"), "[null,null,null,null]");
}

TEST_F(QuizRunTest, ASnapshotWithoutItsCountsGoesOnFromTheStartPosition)
{
    for (const auto& [startPosition, position] : {std::pair{3, 3}, {5, 1}}) {
        QuizRun left = start(mixedSet());
        left.judgeAnswer({A});
        ASSERT_TRUE(store(left));
        // The summary is lost but the replies are not: the answer is still marked while the score
        // starts from 0. A start position of 5 lies beyond the four questions and becomes 1.
        tables.save("continueQuiz.json", {});
        QuizRun run = resume(startPosition).value();
        EXPECT_EQ(run.position(), position);
        EXPECT_EQ(state.rightNum, 0);
        // A step far past the beginning ends at the first question.
        run.moveBy(-9);
        EXPECT_EQ(marksOf(run), "R...");
    }
}

TEST_F(QuizRunTest, ASnapshotWithoutAUsableSetOpensNothingAndIsNotOfferedAgain)
{
    // The texts range from no text over wrong types to one that breaks off. After a failed opening
    // the snapshot is also no longer offered, so the reader does not meet the same dead end again.
    for (const char* set : {"", "[]", "[1,2]", R"({"N":"p_1"})", R"([{"N":"p_)"}) {
        start(mixedSet());
        documents.write("continueQuizArray.json", set);
        EXPECT_FALSE(resume()) << set;
        EXPECT_FALSE(isRunOffered(tables, selection)) << set;
    }
}

TEST_F(QuizRunTest, AnExplanationFollowsTheShownOrderWhateverTheSettingIsNow)
{
    QuestionRecord question = asked("p_1", "A");
    question.Link = "(B)b\nnoLogo(A)a";
    start({question});
    settings.writeSetting("setting_random_answer", 1);
    // Option A is shown fourth and so becomes (D), while B stays second.
    documents.write("continueQuizSequence.json", "[[3,2,4,1]]");
    EXPECT_EQ(resume()->openExplanation(1), "(B)b\n(D)a\n");
    // A new run under the changed setting keeps the paper order, so the letters stay and just the
    // noLogo mark is taken out.
    EXPECT_EQ(start({question}).openExplanation(1), "(B)b\n(A)a");
}

TEST_F(QuizRunTest, ClosingARunDropsItsSnapshotAndRecordsItIfAnythingWasJudged)
{
    const QDateTime now({2024, 3, 9}, {14, 5});
    start(mixedSet());
    closeRun(tables, selection, state, now);
    ASSERT_TRUE(tables.saveHeld());
    EXPECT_FALSE(isRunOffered(tables, selection));
    // Nothing was judged, so no entry is made, but the snapshot goes all the same.
    EXPECT_FALSE(documents.contains("statistics.json"));

    state.gameoverStarCount = 40;
    // No save is needed in between: the answer is counted into state at once, and closeRun reads
    // it there.
    start(mixedSet()).judgeAnswer({A});
    const RowStarsBefore stars = closeRun(tables, selection, state, now);
    ASSERT_TRUE(tables.saveHeld());
    EXPECT_THAT(stars, FieldsAre(40, 100));
    // The star won in this run is added to the 40 the row had, while the returned value keeps the
    // number from before.
    EXPECT_EQ(state.gameoverStarCount, 41);
    EXPECT_EQ(documents.table("statistics.json"),
              json(R"j({"類_科":[{"n":"113年(一)","r":1,"w":0,"t":"2024-03-09 14:05"}]})j"));
}

TEST_F(QuizRunTest, ARunReopenedAfterItsCloseGoesOnAsItWas)
{
    const std::optional<int> starCounts[] = {std::nullopt, 40};
    for (const std::optional<int> count : starCounts) {
        state.gameoverStarCount = count;
        state.gameoverStarCountAll = count ? std::optional(100) : std::nullopt;
        start(mixedSet()).judgeAnswer({A});
        const RunState open = state;
        // Has to be taken before closeRun, which changes the state it is copied from.
        const RunBeforeClosing before = beforeClosing(state);
        closeRun(tables, selection, state, QDateTime({2024, 3, 9}, {14, 5}));
        reopenRun(state, before);
        // All that closeRun may change comes back, whatever it comes to change.
        const auto fields = [](const RunState& run) {
            return std::tie(run.quizArray, run.gameoverStarCount, run.gameoverStarCountAll, run.rightNum,
                            run.wrongNum, run.addStar, run.wrongQuizArray, run.quizStartTime, run.nowNum222);
        };
        EXPECT_TRUE(state.continueQuizMode);
        EXPECT_TRUE(fields(state) == fields(open)) << count.value_or(-1);
        // Drops what the first round held, so the second does not start from its stars and
        // snapshot.
        tables.dropHeld();
    }
}

TEST_F(QuizRunTest, EachSubjectKeepsItsLastThirtyRuns)
{
    const Selection other{.select0 = "類", .select1 = "別科"};
    recordRun(tables, other, {.r = 1});
    for (int right = 1; right <= 31; ++right)
        recordRun(tables, selection, {.r = right});
    const auto runs = listRuns(tables, selection);
    ASSERT_EQ(runs.size(), 30);
    // The newest run comes first. Run 1 was pushed out by run 31, which leaves 31 down to 2.
    EXPECT_EQ(runs.front().r, 31);
    EXPECT_EQ(runs.back().r, 2);

    clearRuns(tables, selection);
    EXPECT_FALSE(hasRuns(tables, selection));
    EXPECT_TRUE(hasRuns(tables, other));
}

TEST(RunScoreTest, ThePercentageIsRoundedUpAndChoosesTheMessage)
{
    // 100 right of 101 is 99.01 percent and is rounded up to 100, so the best message can appear
    // despite a wrong answer. The middle message starts at 85: 17 of 20 reaches it and 21 of 25
    // does not. A run without answers scores 0 instead of dividing by zero.
    const std::tuple<int, int, int, const char*> cases[] = {
        {0, 0, 0, "繼續加油！"},   {1, 0, 100, "太棒了！"}, {17, 3, 85, "不錯喔！"},
        {21, 4, 84, "繼續加油！"}, {99, 1, 99, "不錯喔！"}, {100, 1, 100, "太棒了！"},
        {5, 6, 46, "繼續加油！"}};
    for (const auto& [right, wrong, score, message] : cases) {
        EXPECT_EQ(runScore(right, wrong), score);
        EXPECT_EQ(scoreMessage(score), message);
    }
    // Minutes run on past the hour: 3725 seconds are 62 times 60 and 5.
    EXPECT_EQ(runTimeText(3725), "測驗時間  62:05");
}

} // namespace
} // namespace vellinor
