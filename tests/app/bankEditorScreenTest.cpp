/*
 * Tests the editor of a question bank, from single fields to the bulk mode that edits the whole
 * bank as one text. SetUp() stores a bank of one finished and one empty question and opens the
 * editor on it. The tests type through the tabs, the quick edit, the title or the bulk text, then
 * read the stored file. Several of them check that a refused text stays in its box and leaves the
 * file as it was.
 */
#include "app/appFixture.h"
#include "core/banks/bankTemplates.h"

namespace vellinor {
namespace {

constexpr auto bankFile = "myQuiz_9.json";

struct BankEditorScreenTest : AppFixture {
    void SetUp() override
    {
        app.documents.write("myQuizList.json", R"([{"title": "解剖", "id": 9}])");
        app.documents.write(bankFile, R"([
            {"N": "9_1", "Q": "最長的骨", "A": "肱骨", "B": "股骨", "C": "脛骨", "D": "腓骨", "R": "B", "Link": "在大腿"},
            {"N": "9_2", "Q": "", "A": "", "B": "", "C": "", "D": "", "R": ""}])");
        app.launch();
        // The draft tells the editor which bank to open, so it is set before the change of scene.
        // The 9 matches the id in the list and the name of the file.
        app.context().bankDraft = {.addQuestionPath = 9};
        app.goTo(scene::addQuestion);
    }

    // Positions count from 1 as on the screen, and the array from 0: stored(1, "Q") reads entry 0.
    QJsonValue stored(int position, const QString& field) const
    {
        return app.documents.table(bankFile)[position - 1][field];
    }

    // The tabs lie in front of the option labels that read the same.
    void enter(const QString& opener, const QString& text, const QString& button = "確定")
    {
        app.tap(opener);
        app.advance(85ms);
        app.replaceText(text);
        app.tap(button);
    }

    // Goes by the label "1/2", so it works on the first question of the two that SetUp() stores.
    void openBulkMode()
    {
        app.tap("1/2");
        app.tap("YES");
    }
};

TEST_F(BankEditorScreenTest, AQuestionIsWrittenTabByTab)
{
    app.tap("下一題");
    // Taken while the question is empty, to compare with the colour of the same spot once the tabs
    // are filled.
    const QColor emptyTab = app.colorAt({5, 30});
    for (const char* tab : {"題目", "(A)", "(B)", "(C)", "(D)"})
        enter(tab, QString("寫") + tab);
    EXPECT_NE(app.colorAt({5, 30}), emptyTab);
    // All the texts are there, but without an answer the question is unfinished and the step
    // forward is refused.
    app.tap("下一題");
    EXPECT_TRUE(app.shows("此題尚未製作完成"));

    app.tap("答案");
    app.tap("(C)");
    EXPECT_NEAR(app.images("images/right.png").at(0)->y(), app.text("寫(C)").bounds().center().y(), 0.01);
    enter("解析", "因為");
    app.tap("下一題");

    // The step past a finished last question adds another, so two questions have become three.
    EXPECT_TRUE(app.shows("3/3"));
    EXPECT_EQ(app.documents.table(bankFile)[1],
              json(R"json({"N": "9_2", "Q": "寫題目", "A": "寫(A)", "B": "寫(B)",
        "C": "寫(C)", "D": "寫(D)", "R": "C", "Link": "因為"})json"));
}

// Each option's label but the answer's, which the check mark covers, stands beside the tab of the same name.
TEST_F(BankEditorScreenTest, TheCheckMarkTakesThePlaceOfTheAnswersLabel)
{
    for (const char* label : {"(A)", "(B)", "(C)", "(D)"})
        EXPECT_EQ(app.texts().count(label), label == QString("(B)") ? 1 : 2) << label;
    EXPECT_NEAR(app.images("images/right.png").at(0)->y(), app.text("股骨").bounds().center().y(), 0.01);
}

TEST_F(BankEditorScreenTest, TheArrowsJumpToTheEnds)
{
    app.tap(*app.images("images/last1.png").back());
    EXPECT_TRUE(app.shows("2/2"));
    app.tap(*app.images("images/last1.png").front());
    EXPECT_TRUE(app.shows("1/2"));
    app.tap("上一題");
    EXPECT_TRUE(app.shows("已經是第一題了"));
}

TEST_F(BankEditorScreenTest, AFreePointHasABannerAndNoCheckMark)
{
    app.tap("答案");
    // A tap beside the panel closes it without choosing an answer.
    app.tapAt({centreX, 400});
    EXPECT_FALSE(app.shows("請輸入答案"));
    app.tap("答案");
    app.tap("(送分)");

    // A free point is stored as "#" in place of an option letter, so there is no option for the
    // check mark to stand at.
    EXPECT_EQ(stored(1, "R"), "#");
    EXPECT_TRUE(app.shows("(本題送分)"));
    EXPECT_FALSE(app.showsImage("images/right.png"));
}

TEST_F(BankEditorScreenTest, ADragFromATabScrollsTheQuestion)
{
    // Sixty lines make the question taller than the screen, so that there is something to scroll.
    enter("題目", QString("長\n").repeated(60));
    const double before = app.text("股骨").screenBounds().top();
    app.drag(app.text("答案").screenBounds().center(), {250, 1});

    EXPECT_LT(app.text("股骨").screenBounds().top(), before);
    // The drag began on the answer tab but must not count as a tap on it.
    EXPECT_FALSE(app.shows("請輸入答案"));
}

TEST_F(BankEditorScreenTest, TextsOverTheLimitAreRefusedAndKept)
{
    // The limit counts UTF-8 bytes: 333 characters of 3 bytes and one of 1 byte make 1000. The b
    // added below makes 1001.
    const QString longest = QString(333, u'字') + 'a';
    enter("題目", longest + 'b');
    EXPECT_EQ(app.alert(), "提示|超過字元上限1001/1000|YES");
    app.tap("YES");
    EXPECT_EQ(app.input().text(), longest + 'b');
    app.tap("返回");
    EXPECT_EQ(stored(1, "Q"), "最長的骨");

    enter("題目", longest);
    EXPECT_EQ(stored(1, "Q"), longest);
    // The quick edit has a lower limit of its own, 600.
    enter("快速編輯", QString(601, 'a'));
    EXPECT_EQ(app.alert(), "提示|超過字元上限601/600|YES");
}

TEST_F(BankEditorScreenTest, TheQuickEditChangesAllButTheExplanation)
{
    app.tap("快速編輯");
    EXPECT_EQ(app.input().text(), "最長的骨\n(A)肱骨\n(B)股骨\n(C)脛骨\n(D)腓骨\n(R)B");
    // The labels alone part the fields, so no line breaks are needed, and the small b is stored as
    // B. The explanation is not in this text and keeps its old value.
    app.replaceText("1+1=?(A)1(B)2(C)3(D)4(R)b");
    app.tap("確定");

    EXPECT_EQ(
        app.documents.table(bankFile)[0],
        json(
            R"({"N": "9_1", "Q": "1+1=?", "A": "1", "B": "2", "C": "3", "D": "4", "R": "B", "Link": "在大腿"})"));
    EXPECT_TRUE(app.shows("1+1=?"));
    EXPECT_FALSE(app.hasKeyboard());
}

TEST_F(BankEditorScreenTest, ATitleHasOneToSeventyBytes)
{
    // 23 characters of 3 bytes and one of 1 byte make exactly 70 bytes.
    const QString longest = QString(23, u'名') + 'a';
    // An empty title is refused and its box stays open, so the next text goes into the same box.
    enter("解剖", "", "送出");
    app.replaceText(longest + 'b');
    app.tap("送出");
    EXPECT_TRUE(app.shows("超過字數上限"));
    EXPECT_TRUE(app.shows("解剖"));

    app.replaceText(longest);
    app.tap("送出");
    EXPECT_TRUE(app.shows(longest));
    // The title is also written into the questions, as fileName.
    EXPECT_EQ(stored(1, "fileName"), longest);
}

TEST_F(BankEditorScreenTest, WhatCannotBeSavedIsSaidAndStaysInItsBox)
{
    app.documents.directory().remove(bankFile);
    app.documents.makeUnreadable(bankFile);

    enter("題目", "新題目");
    EXPECT_EQ(app.alert(), "提示|儲存失敗，請稍後再試。|OK");
    app.tap("OK");
    EXPECT_EQ(app.input().text(), "新題目");
    app.tap("返回");

    openBulkMode();
    // The text is unchanged, yet confirming it still writes the bank, so the save fails and the
    // bulk mode stays open.
    app.tap("確定");
    EXPECT_EQ(app.alert(), "提示|儲存失敗，請稍後再試。|OK");
    EXPECT_EQ(app.scene(), "addQuestionFast");
}

TEST_F(BankEditorScreenTest, LeavingTheBulkModeByTheWayBackChangesNothing)
{
    const QString before = app.documents.text(bankFile);
    app.tap("快速編輯");
    app.tapImage("images/computer.png");
    EXPECT_EQ(app.alert(), "提示|是否進入大量編輯模式 ?|NO|YES");
    app.tap("YES");
    // The empty second question is written out with its number and labels, so it keeps its place
    // in the text.
    EXPECT_EQ(app.input().text(),
              "1.最長的骨\n(A)肱骨\n(B)股骨\n(C)脛骨\n(D)腓骨\n(R)B\n2.\n(A)\n(B)\n(C)\n(D)\n(R)\n");

    System::copyText(exampleTemplate());
    app.tap("貼上");
    // Going back drops the pasted text; only confirming would have stored it.
    app.pressBack();

    EXPECT_TRUE(app.shows("最長的骨"));
    EXPECT_EQ(app.documents.text(bankFile), before);
}

TEST_F(BankEditorScreenTest, ABulkTextWithAQuestionThatCannotBeReadIsRefusedAndKept)
{
    const QString before = app.documents.text(bankFile);
    // The numbers run 1, 2, 4. Where question 3 is expected none can be read, so the alert names 3
    // and not even the two good questions are stored.
    const QString text = "1.甲(A)a(B)b(C)c(D)d(R)A\n2.乙(A)a(B)b(C)c(D)d(R)B\n4.丁(A)a(B)b(C)c(D)d(R)C";
    openBulkMode();
    System::copyText(text);
    app.tap("貼上");
    app.tap("確定");

    EXPECT_EQ(app.alert(), "提示|第 3 題無法讀取，請檢查格式。|YES");
    app.tap("YES");
    EXPECT_EQ(app.scene(), "addQuestionFast");
    EXPECT_EQ(app.input().text(), text);
    EXPECT_EQ(app.documents.text(bankFile), before);

    // With the number put right, the same form of text gives three questions.
    System::copyText(QString(text).replace("4.丁", "3.丙"));
    app.tap("貼上");
    app.tap("確定");
    EXPECT_TRUE(app.shows("1/3"));
    EXPECT_EQ(stored(3, "Q"), "丙");
}

TEST_F(BankEditorScreenTest, ATemplateCopiedFromTheHelpBecomesTheBank)
{
    openBulkMode();
    app.tap("說明");
    // The help hides the text box, which comes back once the help is closed.
    EXPECT_FALSE(AppDriver::isInView(app.input()));
    app.tap("複製範例試題");
    EXPECT_EQ(System::pasteText(), exampleTemplate());
    app.tap("複製範例試題 (方法二)");
    EXPECT_EQ(System::pasteText(), exampleTemplateWithoutAnswers());
    app.tapImage("image/btnBack.png");
    app.tap("複製30題的空白試題");
    app.tapAt({centreX, 450});

    app.tap("貼上");
    app.tap("確定");
    // Blank questions are accepted in bulk, and the keys follow their positions up to 9_30.
    EXPECT_TRUE(app.shows("1/30"));
    EXPECT_EQ(stored(30, "N"), "9_30");
}

} // namespace
} // namespace vellinor
