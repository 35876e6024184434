/*
 * Takes the editor of a user's own banks through opening, storing, moving between questions and
 * undoing. The draft outlives each editor, so a second open() goes on with the same bank, and
 * `draft = {}` begins another. The editor changes the draft at once but only holds the changes to
 * the files, until saveHeld() writes them together or dropUnsaved() takes the draft back to what
 * is stored.
 */
#include "core/banks/bankEditor.h"

#include "core/banks/bankFiles.h"
#include "core/banks/bankTemplates.h"
#include "support/storeFixture.h"

namespace vellinor {
namespace {

// Has all six parts, so a step on from a question that holds it is not refused as incomplete.
constexpr auto wholeQuestion = "題(A)a(B)b(C)c(D)d(R)A";

struct BankEditorTest : StoreFixture {
    BankDraft draft;

    // `now` gives a new bank its id: 500 leads to myQuiz_500.json and to questions numbered 500_1,
    // 500_2. If the draft already has a bank, `now` starts no other.
    BankEditor open(qint64 now = 500)
    {
        BankEditor editor(draft, tables, now);
        editor.startIfNew(settings);
        return editor;
    }
};

TEST_F(BankEditorTest, ANewBankIsListedAtOnceAndWrittenAtItsFirstChange)
{
    BankEditor editor = open();
    ASSERT_TRUE(tables.saveHeld());
    EXPECT_EQ(documents.table("myQuizList.json"), json(R"([{"title": "未命名的試題", "id": 500}])"));
    EXPECT_EQ(documents.text("myQuizNum"), "1");
    EXPECT_FALSE(documents.contains("myQuiz_500.json"));

    editor.storeField(BankField::optionC, "丙\n丁");
    ASSERT_TRUE(tables.saveHeld());
    EXPECT_EQ(documents.table("myQuiz_500.json"),
              json(R"([{"N": "500_1", "Q": "", "A": "", "B": "", "C": "丙\n丁", "D": "", "R": ""}])"));
}

// Both calls of open() pass 500. The first bank has an entry but no file yet, and 501 has a file
// but no entry, even one that cannot be read; so the second bank becomes 502.
TEST_F(BankEditorTest, ANewBankTakesNoIdThatAnEntryOrAFileHas)
{
    open();
    ASSERT_TRUE(tables.saveHeld());
    documents.write("myQuiz_501.json", "damaged");
    draft = {};
    open();

    EXPECT_THAT(loadOwnBankList(tables),
                ElementsAre(Field(&OwnBankEntry::id, 500), Field(&OwnBankEntry::id, 502)));
}

// Without its answer question 1 cannot be left, as the step would add question 2; "#" is answer
// enough. Later question 1 loses its text, but a question already follows it, so the step succeeds
// and the count stays 2.
TEST_F(BankEditorTest, OnlyTheLastQuestionMustBeCompleteToStepOn)
{
    BankEditor editor = open();
    EXPECT_EQ(editor.lastQuestion(false), EditorStep::atFirst);
    editor.storeQuestionText("題(A)a(B)b(C)c(D)d(R)");
    EXPECT_EQ(editor.nextQuestion(false), EditorStep::incomplete);

    editor.storeField(BankField::answer, "#");
    EXPECT_EQ(editor.nextQuestion(false), EditorStep::moved);
    ASSERT_TRUE(tables.saveHeld());
    EXPECT_EQ(documents.table("myQuiz_500.json")[1],
              json(R"({"N": "500_2", "Q": "", "A": "", "B": "", "C": "", "D": "", "R": "", "Link": ""})"));

    EXPECT_EQ(editor.lastQuestion(true), EditorStep::moved);
    editor.storeField(BankField::question, "");
    EXPECT_EQ(editor.nextQuestion(false), EditorStep::moved);
    EXPECT_EQ(editor.position(), 2);
    EXPECT_EQ(editor.count(), 2);
}

// The jump with `true` lands on question 200. One more step adds question 201, and from there both
// kinds of step report the limit, although the question is complete.
TEST_F(BankEditorTest, ABankGrowsTo201Questions)
{
    ASSERT_FALSE(open().storeBulkText(blankTemplate(200)).refusal);
    BankEditor editor = open();
    EXPECT_EQ(editor.nextQuestion(true), EditorStep::moved);
    editor.storeQuestionText(wholeQuestion);
    EXPECT_EQ(editor.nextQuestion(false), EditorStep::moved);
    editor.storeQuestionText(wholeQuestion);

    EXPECT_EQ(editor.nextQuestion(false), EditorStep::atLimit);
    EXPECT_EQ(editor.nextQuestion(true), EditorStep::atLimit);
    EXPECT_EQ(editor.count(), 201);
}

// Question 2 is the open one, yet the title goes to question 1. In the list only the entry with id
// 9 changes, and it keeps its code.
TEST_F(BankEditorTest, TheTitleGoesToTheListAndTheFirstQuestion)
{
    documents.write("myQuizList.json",
                    R"([{"title": "他", "id": 3}, {"title": "舊", "id": 9, "code": "12345"}])");
    documents.write("myQuiz_9.json", R"([{"N": "9_1"}, {"N": "9_2"}])");
    draft = {.addQuestionPath = 9, .nowNum = 2};

    open().storeTitle("新");
    ASSERT_TRUE(tables.saveHeld());

    EXPECT_EQ(documents.table("myQuizList.json"),
              json(R"([{"title": "他", "id": 3}, {"title": "新", "id": 9, "code": "12345"}])"));
    EXPECT_EQ(documents.table("myQuiz_9.json"), json(R"([{"N": "9_1", "fileName": "新"}, {"N": "9_2"}])"));
}

// A blank text is no error and no change, while one with words but no questions is refused. The
// later times 501 to 503 start no new bank, as the draft still has 500.
TEST_F(BankEditorTest, ABulkTextWithoutQuestionsLeavesTheBankAlone)
{
    ASSERT_FALSE(open().storeBulkText(" \n").refusal);
    open(501).storeQuestionText(wholeQuestion);
    EXPECT_EQ(open(502).storeBulkText("不是題庫").refusal, "第 1 題無法讀取，請檢查格式。");
    ASSERT_FALSE(open(502).storeBulkText("").refusal);

    EXPECT_EQ(open(503).field(BankField::question), "題");
    EXPECT_THAT(loadOwnBankList(tables), SizeIs(1));
}

// The numbers go from 1 to 3, so the refusal names question 2. Nothing is held and the draft
// stays, which lets the same editor take the corrected text. That text carries no title, so the
// first question keeps the old one.
TEST_F(BankEditorTest, ABulkTextThatCannotBeReadWholeIsRefusedAndChangesNothing)
{
    BankEditor editor = open();
    editor.storeQuestionText(wholeQuestion);
    editor.storeTitle("舊");
    ASSERT_TRUE(tables.saveHeld());
    const QString before = documents.text("myQuiz_500.json");
    const auto draftBefore = draft.quizArray;

    const BulkTextOutcome outcome =
        editor.storeBulkText(QString("1.") + wholeQuestion + "\n3." + wholeQuestion);
    EXPECT_EQ(outcome.refusal, "第 2 題無法讀取，請檢查格式。");
    EXPECT_FALSE(tables.holdsChanges());
    EXPECT_EQ(draft.quizArray, draftBefore);

    ASSERT_FALSE(editor.storeBulkText(QString("1.新") + wholeQuestion + "\n2." + wholeQuestion).refusal);
    ASSERT_TRUE(tables.saveHeld());
    EXPECT_EQ(documents.table("myQuiz_500.json")[0]["Q"], "新題");
    EXPECT_EQ(documents.table("myQuiz_500.json")[0]["fileName"], "舊");
}

// The title needs the list, which cannot be saved, so the changes to the questions held in the
// same step do not land either. The draft has by then moved on to the example's questions;
// dropUnsaved() brings back its questions and its position.
TEST_F(BankEditorTest, AFailedStepLeavesTheFileAsItWasAndTheDraftGoesBackToIt)
{
    BankEditor editor = open();
    editor.storeQuestionText(wholeQuestion);
    ASSERT_TRUE(tables.saveHeld());
    const QString stored = documents.text("myQuiz_500.json");
    const auto before = draft.quizArray;
    documents.makeUnreadable("myQuizList.json");

    editor.storeField(BankField::explanation, "解");
    editor.storeTitle("新");
    EXPECT_EQ(editor.nextQuestion(false), EditorStep::moved);
    ASSERT_FALSE(editor.storeBulkText(exampleTemplate()).refusal);
    EXPECT_FALSE(tables.saveHeld());
    editor.dropUnsaved();

    EXPECT_EQ(documents.text("myQuiz_500.json"), stored);
    EXPECT_EQ(draft.quizArray, before);
    EXPECT_EQ(editor.position(), 1);
}

// Its file never lands without its entry.
TEST_F(BankEditorTest, ABankThatCannotBeListedIsNotSaved)
{
    documents.makeUnreadable("myQuizList.json");
    open().storeQuestionText(wholeQuestion);
    EXPECT_FALSE(tables.saveHeld());
    EXPECT_FALSE(documents.contains("myQuiz_500.json"));
}

// It takes an answer of exactly "#" and at least one option or explanation that is not empty. The
// question's text alone does not count, and empty options or an empty Link count as absent.
TEST(FreePointTest, AWithdrawnAnswerIsAnnouncedOnceTheQuestionHasMoreThanItsText)
{
    const std::pair<QuestionRecord, bool> cases[] = {
        {{.Q = "題", .R = "#"}, false},
        {{.Q = "題", .options = {"", ""}, .R = "#", .Link = ""}, false},
        {{.options = {"", "b"}, .R = "#"}, true},
        {{.Q = "題", .R = "#", .Link = "解"}, true},
        {{.options = {"a"}, .R = "A"}, false},
        {{.options = {"a"}, .R = "##"}, false},
    };
    for (const auto& [question, shows] : cases)
        EXPECT_EQ(showsFreePoint(question), shows) << question.R.value_or("absent").toStdString();
}

} // namespace
} // namespace vellinor
