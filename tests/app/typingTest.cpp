/*
 * Checks that text still being composed in an input method reaches the place it belongs when a
 * button or a tap in the field ends the composing. The fixture's open methods seed files, launch,
 * and walk to a field until it has the keyboard and its cursor. The tests then compose, tap, and
 * compare the stored file or the field's text. Both tests repeat this with two kinds of input
 * method, and each round launches the app anew.
 */
#include "app/quizFixture.h"
#include "driver/cannedServer.h"

namespace vellinor {
namespace {

// The 9 in the name is the bank's id; it has to agree with the id in myQuizList.json and with the
// draft set in openBank.
constexpr auto bankFile = "myQuiz_9.json";
constexpr auto composed = "中我";

// Every field that a button reads, reached as a user does, with the keyboard in it and the cursor where
// the composed text is to go.
struct TypingTest : QuizFixture {
    // One row of the table in the first test. The functions get the fixture as a parameter, so a
    // row holds no pointer to it; expected differs from composing where the app adds to the text
    // or uses it to fetch something.
    struct Field {
        const char* name;
        std::function<void(TypingTest&, const Launch&)> open;
        const char* composing;
        const char* button;
        std::function<QJsonValue(const TypingTest&)> stored;
        const char* expected;
    };

    void openBank(const Launch& launch)
    {
        app.documents.write("myQuizList.json", R"([{"title": "解剖", "id": 9}])");
        app.documents.write(bankFile, R"([{"N": "9_1", "Q": "骨", "A": "甲", "B": "乙", "C": "丙", "D": "丁",
                                          "R": "A"}])");
        app.launch(launch);
        // Set after the launch, which provides the context, and before the scene is entered, as
        // goTo skips the screens on which a user would pick the bank.
        app.context().bankDraft = {.addQuestionPath = 9};
        app.goTo(scene::addQuestion);
    }

    void openBankPanel(const Launch& launch, const QString& opener, const QString& text = {})
    {
        openBank(launch);
        app.tap(opener);
        app.advance(100ms);
        // The default text is empty, so that what is composed afterwards is the whole content of
        // the field.
        app.replaceText(text);
    }

    // The text is given whole but for the question, which comes first.
    void openBulkBox(const Launch& launch)
    {
        openBank(launch);
        app.tap("1/1");
        app.tap("YES");
        app.tap(app.input());
        // The text starts with a line break, which leaves the first line free. Ctrl+Home goes
        // there and "1." is typed, so the composed text completes the line as "1.中我", the
        // question.
        app.replaceText("\n(A)甲\n(B)乙\n(C)丙\n(D)丁\n(R)A");
        app.pressKey(Qt::Key_Home, Qt::ControlModifier);
        app.type("1.");
    }

    QJsonValue storedInBank(const QString& field) const { return app.documents.table(bankFile)[0][field]; }

    void openNote(const Launch& launch)
    {
        app.documents.write("notebook.json", "{}");
        openRun(numberedSet(1), launch);
        // The star is used only for its height; the tap goes to x 268 on the same row.
        app.tapAt({268, app.images("images/star1.png").at(0)->screenBounds().center().y()});
        app.advance(100ms);
    }

    QJsonValue storedNote() const { return app.documents.table("notebook.json")["113_1_1_1"]; }

    // Taken by value because the device is changed to the desktop, while the input method chosen
    // by the caller is kept.
    void openExplanation(Launch launch)
    {
        launch.device = device::desktop;
        app.documents.write("addDetailText.json", "{}");
        openRun(numberedSet(1), launch);
        // The question is answered first; the button for adding an explanation is tapped after
        // that.
        app.tap("甲");
        app.tap("增加解析");
        app.advance(100ms);
    }

    void openMeal(const Launch& launch, const QString& action)
    {
        app.documents.write("calorieRecord.json", R"([[{"kcal": "1"}]])");
        app.documents.write("calorieDataName.json", R"(["3/1"])");
        app.launch(launch);
        app.goTo(scene::UI_setting1);
        app.tapAt({280, app.context().geometry.barMiddle()});
        app.tap("熱量計算");
        app.tap("3/1");
        app.tap("第 1 餐");
        app.tap(action);
        app.advance(100ms);
        // Empties the field, as the calorie field would otherwise still hold the meal's 1 and the
        // composed 250 would be added to it.
        app.replaceText("");
    }

    QJsonValue storedMeal(const QString& field) const
    {
        return app.documents.table("calorieRecord.json")[0][0][field];
    }

    // The feed that is asked for at the start is refused, and what follows gets `reply`.
    void openServicePanel(Launch launch, const QByteArray& reply, const std::function<void()>& openPanel,
                          const QString& text)
    {
        // The reply is shared by whatever asks next, so the order matters: the request made at the
        // start has to be answered and done with before the panel's reply is put in its place.
        service.reply = {.status = 404};
        launch.service = service.url();
        app.launch(launch);
        app.advance(100ms);
        app.waitForReplies();
        service.reply = {.body = reply};
        openPanel();
        app.advance(100ms);
        app.replaceText(text);
    }

    void openRestore(const Launch& launch)
    {
        // The eight letters are only the start of the id; the composed 12 completes it. The
        // restored note then shows that the request was made and its answer stored.
        openServicePanel(
            launch, R"({"notebook.json": {"q": "還原的"}})",
            [this] {
                app.goTo(scene::backup);
                app.tap("還原資料");
            },
            "ABCDEFGH");
    }

    void openDownload(const Launch& launch)
    {
        const auto bank = R"([{"Q": "下載的", "A": "1", "B": "2", "C": "3", "D": "4", "R": "A"}])";
        // The typed 200 and the composed 02 make the code 20002, which is also in the name of the
        // file that the test reads. A lost or doubled 02 would lead to another name.
        openServicePanel(
            launch, bank,
            [this] {
                app.goTo(scene::covermenu);
                app.tap(bankCategory);
                app.tap(downloadedBanksSubject);
                app.tap("+");
            },
            "200");
    }

    CannedServer service;
};

TEST_F(TypingTest, WhatIsStillComposedIsSavedOnceWithEitherInputMethod)
{
    // Two rows compose digits to complete a code, and the calorie row because its field takes a
    // number. Hiding a question stores the composed note with the hidden mark after it, so that
    // row shows that the button saves the text too.
    const std::vector<TypingTest::Field> fields{
        {"bank field", [](auto& test, auto& launch) { test.openBankPanel(launch, "題目"); }, composed, "確定",
         [](auto& test) { return test.storedInBank("Q"); }, composed},
        {"quick edit",
         [](auto& test, auto& launch) {
             // Options and answer without a question. With the cursor moved to the front, the
             // composed text becomes the question.
             test.openBankPanel(launch, "快速編輯", "(A)1(B)2(C)3(D)4(R)b");
             test.app.pressKey(Qt::Key_Home, Qt::ControlModifier);
         },
         composed, "確定", [](auto& test) { return test.storedInBank("Q"); }, composed},
        {"bank title", [](auto& test, auto& launch) { test.openBankPanel(launch, "解剖"); }, composed, "送出",
         [](auto& test) { return test.storedInBank("fileName"); }, composed},
        {"bulk box", [](auto& test, auto& launch) { test.openBulkBox(launch); }, composed, "確定",
         [](auto& test) { return test.storedInBank("Q"); }, composed},
        {"note", [](auto& test, auto& launch) { test.openNote(launch); }, composed, "儲存",
         [](auto& test) { return test.storedNote(); }, composed},
        {"hidden note", [](auto& test, auto& launch) { test.openNote(launch); }, composed, "隱藏本題",
         [](auto& test) { return test.storedNote(); }, "中我（此題已隱藏）"},
        {"explanation", [](auto& test, auto& launch) { test.openExplanation(launch); }, composed, "OK",
         [](auto& test) { return test.app.documents.table("addDetailText.json")["113_1_1_1"]["Link"]; },
         composed},
        {"meal name", [](auto& test, auto& launch) { test.openMeal(launch, "修改名稱"); }, composed, "送出",
         [](auto& test) { return test.storedMeal("name"); }, composed},
        {"meal kcal", [](auto& test, auto& launch) { test.openMeal(launch, "修改熱量"); }, "250", "送出",
         [](auto& test) { return test.storedMeal("kcal"); }, "250"},
        {"backup id", [](auto& test, auto& launch) { test.openRestore(launch); }, "12", "送出",
         [](auto& test) { return test.app.documents.table("notebook.json")["q"]; }, "還原的"},
        {"share code", [](auto& test, auto& launch) { test.openDownload(launch); }, "02", "送出",
         [](auto& test) { return test.app.documents.table("downloadedQuiz_20002.json")[0]["Q"]; }, "下載的"},
    };
    // The two methods fail in opposite ways. If a commit does nothing, the app has to take over
    // the composed text itself; if a reset commits again, the same text can arrive twice. The
    // equality below rules out both loss and doubling.
    for (const InputMethod method : {InputMethod::commitDoesNothing, InputMethod::resetCommitsAgain}) {
        for (const auto& field : fields) {
            SCOPED_TRACE(QString("%1, input method %2").arg(field.name).arg(int(method)).toStdString());
            field.open(*this, {.inputMethod = method});
            app.compose(field.composing);
            app.tap(field.button);
            app.advance(100ms);
            // Needed by the two rows that fetch from the service, whose files are stored only
            // after the reply.
            app.waitForReplies();
            EXPECT_EQ(field.stored(*this), QJsonValue(field.expected));
        }
    }
}

// The input method may commit only after the tap has moved the cursor, as ibus does.
TEST_F(TypingTest, WhatIsComposedGoesWhereItWasTypedWhenATapInTheTextEndsIt)
{
    const std::pair<const char*, std::function<void(TypingTest&, const Launch&)>> fields[] = {
        {"note", [](auto& test, auto& launch) { test.openNote(launch); }},
        {"bank field", [](auto& test, auto& launch) { test.openBankPanel(launch, "題目"); }},
    };
    for (const InputMethod method : {InputMethod::commitDoesNothing, InputMethod::resetCommitsAgain}) {
        for (const auto& [name, open] : fields) {
            SCOPED_TRACE(QString("%1, input method %2").arg(name).arg(int(method)).toStdString());
            open(*this, {.inputMethod = method});
            app.commit("abc");
            app.compose("你好");
            const QRectF field = app.input().screenBounds();
            const double k = app.context().platform.display.aspectFactor();
            // Two units in from the left puts the cursor before the first letter. The smaller of
            // half the height and 10 × k hits the middle of a low field, and stays near the first
            // line of a tall one.
            app.tapAt({field.left() + 2, field.top() + std::min(field.height() / 2, 10 * k)});
            app.advance(100ms);
            // The composed text belongs after abc, where it was typed, although the tap has
            // already moved the cursor to the front.
            EXPECT_EQ(app.input().text(), "abc你好");
            app.commit("!");
            // The next text goes to the front, so the cursor did stay where the tap put it.
            EXPECT_EQ(app.input().text(), "!abc你好");
        }
    }
}

} // namespace
} // namespace vellinor
