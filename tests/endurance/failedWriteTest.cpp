// The first, second, ... call to the disk of an action fails in turn.
#include "app/cardGamePlayer.h"
#include "driver/cannedServer.h"
#include "endurance/diskWatch.h"
#include "endurance/studentFixture.h"
#include "lib/libWebView.h"

#include <QRegularExpression>

namespace vellinor {
namespace {

// With `once`, the calls after the failed one work again, so a step may recover or clean up; with
// `fromThenOn`, those fail too.
enum class Failure { once, fromThenOn };

struct FailedWriteTest : StudentFixture, WithParamInterface<Failure> {
    using Check = std::function<void(const Contents& found)>;

    // `prepare` leads from the home screen up to the action, and `check` looks at what the action left.
    void failEachCall(const Action& prepare, const Action& act, const Check& check)
    {
        // A first run without failures finds out how many calls the action makes and records the
        // documents before and after it. An action that changes nothing ends the test here, as the
        // checks could not tell success from failure.
        start(prepare);
        before = readContents();
        const int callCount = callsOf(act, [](int) { return false; });
        after = readContents();
        ASSERT_THAT(differences(before, after), Not(IsEmpty()));

        // Three calls give three rounds. In the second, `once` fails call 2 alone, and
        // `fromThenOn` fails calls 2 and 3. Each round starts from fresh documents, and the first
        // round with a failed expectation is the last.
        for (int first = 1; first <= callCount && !HasFailure(); ++first) {
            SCOPED_TRACE("call " + std::to_string(first) + " fails");
            start(prepare);
            callsOf(act,
                    [&](int call) { return GetParam() == Failure::once ? call == first : call >= first; });
            const Contents found = readContents();
            check(found);
            // The check comes before this launch because it looks at the alert and the screen that
            // the action left. The new start must then leave the documents exactly as they were
            // found.
            app.launch({.waitsForFirstScreen = false});
            EXPECT_THAT(differences(readContents(), found), IsEmpty()) << "at the next start";
        }
    }

    void start(const Action& prepare)
    {
        resetDocuments();
        app.launch({.service = service.url()});
        prepare();
    }

    static int callsOf(const Action& act, const std::function<bool(int)>& fails)
    {
        // The watch lives just as long as the action, so the calls of the preparation are neither
        // counted nor failed, and the numbers start at 1.
        const DiskWatch watch(fails);
        act();
        return watch.callCount();
    }

    // All is saved and the first is announced, or nothing is and the second.
    Check allOrNothing(const QString& success, const QString& failure)
    {
        // The alert decides which contents are expected. `before` and `after` are read through
        // `this` when the check runs, because failEachCall() fills them after the check has been
        // made.
        return [=, this](const Contents& found) {
            EXPECT_THAT(app.alert(), AnyOf(success, failure));
            EXPECT_THAT(differences(found, app.alert() == success ? after : before), IsEmpty());
        };
    }

    void failEachCallOfBankSave(const char* opener, const char* button)
    {
        const auto prepare = [=, this] {
            openBankEditor();
            app.tap(opener);
        };
        // A bank save that works shows no alert, hence the empty text for success.
        failEachCall(
            prepare, [=, this] { submit("骨骼", button); },
            allOrNothing("", "提示|儲存失敗，請稍後再試。|OK"));
    }

    // The feed is asked for on the way, and is refused.
    void failEachCallOfDownload(const Action& openPanel, const QString& code, const QByteArray& reply,
                                const Check& check)
    {
        // The feed's request must be answered before the real reply is set, or it would be given
        // the reply meant for the download. This happens in the preparation, outside the counted
        // calls.
        const auto prepare = [&] {
            service.reply = {.status = 404};
            app.advance(100ms);
            app.waitForReplies();
            service.reply = {.body = reply};
            openPanel();
        };
        const auto download = [&] {
            // Waiting is part of the action, so the disk calls made when the reply arrives are
            // counted and failed as well.
            submit(code, "送出");
            app.waitForReplies();
        };
        failEachCall(prepare, download, check);
    }

    CannedServer service;
    Contents before;
    Contents after;
};

TEST_P(FailedWriteTest, AnAnswerIsSavedWholeOrTakenBackWhole)
{
    const auto check = [this](const Contents& found) {
        // The alert tells whether the answer was taken back, and the documents, the stars, the
        // run's count and the mark for a wrong answer must all agree with it. A saved wrong answer
        // leaves none of the three stars at full alpha and a count of -3; one taken back leaves
        // three stars and 0.
        const bool isTakenBack = app.alert() == "提示|儲存失敗，請稍後再試。|OK";
        EXPECT_THAT(app.alert(), AnyOf("", "提示|儲存失敗，請稍後再試。|OK"));
        EXPECT_THAT(differences(found, isTakenBack ? before : after), IsEmpty());
        EXPECT_EQ(std::ranges::count(app.images("images/star3.png"), 1.0, &Image::alpha),
                  isTakenBack ? 3 : 0);
        EXPECT_EQ(app.context().run.addStar, isTakenBack ? 0 : -3);
        EXPECT_NE(app.showsImage("images/wrong.png"), isTakenBack);
    };
    failEachCall([this] { openPaper(); }, [this] { app.tap("乙"); }, check);
}

// What the quiz shows of the first question's stars or heart, and what is stored of them.
struct ShownAndStored {
    // Yes-or-no marks are held as 1 or 0, so that they compare in the same way as counts.
    qsizetype shown = 0;
    qsizetype stored = 0;
};

// Each case names a way to the action, the action, and a function that reads its mark from the
// screen and from the documents. After every failed call the two must be equal, whether the save
// worked or not. Cases with nothingShown compare 0 with 0 and rest on the check of the documents
// and the alert.
TEST_P(FailedWriteTest, ASaveThatATapAsksForIsShownOnlyOnceItWorkedAndIsSaidWhenItFails)
{
    constexpr auto firstQuestion = "113_1_1_1";
    const auto stars = [this] {
        return ShownAndStored{std::ranges::count(app.images("images/star3.png"), false, &Image::isGreyscale),
                              app.documents.table("saveProgress.json")[firstQuestion].toInt()};
    };
    // The image heart.png is what an unmarked question shows, so its absence counts as a mark.
    const auto heart = [this] {
        return ShownAndStored{!app.showsImage("images/heart.png"),
                              app.documents.table("pastExam.json").toObject().contains(firstQuestion)};
    };
    const auto nothingShown = [] { return ShownAndStored(); };
    const auto tapHeart = [this] {
        // Found by its place, at the height of the first star, since the image there depends on
        // whether the question is marked.
        app.tapAt({300, app.images("images/star3.png").at(0)->screenBounds().center().y()});
    };
    const auto answerAndEnd = [this] {
        openPaper();
        app.tap("甲");
        app.tap("結束測驗");
    };
    constexpr auto shuffleSwitch = "隨機選項順序";
    const auto shuffles = [this] {
        // The tick is matched to its switch by height, because other switches may show the same
        // image. A stored "0" goes with the tick being shown.
        const auto isBeside = [&](const Image* tick) { return tick->y() == app.text(shuffleSwitch).y(); };
        return ShownAndStored{std::ranges::any_of(app.images("images/ticks0.png"), isBeside),
                              app.documents.text("setting_random_answer") == "0"};
    };
    const auto freeIcon = [this] {
        const auto icons = app.images("images/star1.png");
        // Takes the first star1.png wider than 20, which leaves out smaller uses of the same
        // image. The star icons must be open by then.
        return *std::ranges::find_if(icons, [](const Image* icon) { return icon->width() > 20; });
    };
    const auto usesFreeIcon = [=, this] {
        const QPointF centre = freeIcon()->screenBounds().center();
        const auto isOnIt = [&](const Image* mark) {
            // The mark belongs to the icon if their centres lie less than 1 apart, horizontal and
            // vertical distance added.
            return (mark->screenBounds().center() - centre).manhattanLength() < 1;
        };
        const auto marks = app.images("images/ui_select.png");
        return ShownAndStored{std::ranges::any_of(marks, isOnIt), app.documents.text("starType") == "0"};
    };
    const auto openStarIcons = [this] {
        app.goTo(scene::setting);
        app.tapAt({278, app.text("星星圖示").screenBounds().center().y()});
    };
    const auto resetMarks = [this] {
        // The button has one of two labels, and whichever is shown is tapped.
        app.tap(app.shows("重置愛心數量") ? "重置愛心數量" : "重置筆記數量");
        app.tap("YES");
    };
    const auto afterRightOnly = [this] {
        return ShownAndStored{app.shows("答對時自動跳到下一題"),
                              app.documents.text("autoNextQuestionType") == "2"};
    };
    const auto openCalculator = [this] {
        app.goTo(scene::calorie);
        app.tapImage("images/info.png");
        app.tap("每日消耗總熱量計算機");
        app.advance(1s);
    };
    const auto male = [this] {
        // The choice shows as selected by full alpha, and is stored as 0.
        return ShownAndStored{app.text("男").alpha() == 1, app.documents.table("tdeeData.json")["sex"] == 0};
    };
    const auto openTemplateHelp = [this] {
        openBankEditor();
        app.tap("1/2");
        app.tap("YES");
        app.tap("說明");
    };
    const auto templateSize = [this] {
        const QStringList labels = app.texts().filter(QRegularExpression("^複製\\d+題的空白試題$"));
        // Cuts the number out of the label: "複製10題的空白試題" loses its first 2 and last 6 characters
        // and leaves 10.
        return ShownAndStored{labels.value(0).mid(2).chopped(6).toInt(),
                              app.documents.text("addExampleNumber").toInt()};
    };
    const auto openDictionaries = [this] {
        webDictionary(app.context(), "bone");
        app.tapImage("webDic.png");
        app.advance(30ms);
    };
    CardGamePlayer player(app);
    // Everything up to the dealt cards belongs to the preparation, so that the action consists of
    // the win alone.
    const auto dealEasy = [this, &player] {
        app.goTo(scene::UI_setting1);
        app.tapAt({280, app.context().geometry.barMiddle()});
        app.tap("小遊戲");
        app.tap("簡單");
        player.takePlaces();
    };
    const auto winnings = [this] {
        // Adds up two marks on each side, the earned star and the new record. A win that stores
        // both gives 2 and 2, and one that stores neither gives 0 and 0.
        return ShownAndStored{app.shows("+ 1") + app.texts().filter("(新紀錄)").size(),
                              (app.documents.text("rewardStarNum1") == "601") +
                                  (app.documents.text("cardGameRecordEasy") != "41")};
    };
    const struct {
        const char* what;
        Action prepare;
        Action act;
        std::function<ShownAndStored()> marks;
    } cases[] = {
        {"a right answer earns a star", [this] { openPaper(); }, [this] { app.tap("甲"); }, stars},
        {"a wrong answer earns a heart", [this] { openPaper(); }, [this] { app.tap("乙"); }, heart},
        {"a tap on the heart", [this] { openPaper(); }, tapHeart, heart},
        {"the result screen records the run", answerAndEnd, [this] { app.tap("YES"); }, nothingShown},
        {"a larger text", [this] { openPaper(); }, [this] { app.tapImage("images/fontSize2.png"); },
         nothingShown},
        {"a switch of the settings", [this] { app.goTo(scene::setting); },
         [this] {
             app.tapAt({278, app.text(shuffleSwitch).screenBounds().center().y()});
         },
         shuffles},
        {"a star icon", openStarIcons, [=, this] { app.tap(*freeIcon()); }, usesFreeIcon},
        {"a turn of the auto-next type", [this] { app.goTo(scene::setting); },
         [this] { app.tapImage("images/turn2.png"); }, afterRightOnly},
        {"a choice of the energy-need calculator", openCalculator, [this] { app.tap("男"); }, male},
        {"a step of the blank template's size", openTemplateHelp,
         [this] { app.tapImage("image/btnBack.png"); }, templateSize},
        {"a choice of dictionary", openDictionaries, [this] { app.tap("劍橋"); }, nothingShown},
        {"a card game's win", dealEasy, [&player] { player.win(); }, winnings},
        {"a reset of a paper's marks",
         [this] {
             app.tap("基礎醫學");
             app.tap("x2");
         },
         resetMarks, nothingShown}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The alert and the documents are checked first, and then the mark on the screen against
        // the stored one. No alert means success in all these cases.
        failEachCall(c.prepare, c.act, [&](const Contents& found) {
            allOrNothing("", "提示|儲存失敗，請稍後再試。|OK")(found);
            const ShownAndStored marks = c.marks();
            EXPECT_EQ(marks.shown, marks.stored);
        });
    }
}

TEST_P(FailedWriteTest, AQuestionOfABankIsSavedOrSaidNotToBe)
{
    failEachCallOfBankSave("題目", "確定");
}

TEST_P(FailedWriteTest, ATitleChangesInTheBankAndItsListOrInNeither)
{
    // The button that opens the editor carries the bank's present title. All documents are
    // compared, so a new title in one file and the old one in another fails the test.
    failEachCallOfBankSave("解剖", "送出");
}

// What the step did not store stays in the box, and out of the bank that the next change saves.
TEST_P(FailedWriteTest, AQuestionThatIsNotStoredIsLeftOutOfTheNextSave)
{
    const auto prepare = [this] {
        openBankEditor();
        app.tap("題目");
    };
    const auto act = [this] { submit("骨骼", "確定"); };
    // Repeats the counting and failing of failEachCall() by hand, because this test goes on using
    // the app after the failure instead of launching it again.
    start(prepare);
    const int callCount = callsOf(act, [](int) { return false; });
    for (int first = 1; first <= callCount && !HasFailure(); ++first) {
        SCOPED_TRACE("call " + std::to_string(first) + " fails");
        start(prepare);
        callsOf(act, [&](int call) { return GetParam() == Failure::once ? call == first : call >= first; });
        // No alert means that the question was stored in spite of the failed call, which leaves
        // nothing to test in this round.
        if (app.alert().isEmpty())
            continue;
        app.tap("OK");
        EXPECT_EQ(app.input().text(), "骨骼");
        // The watch is gone by now, so the second save works. It changes answer (A) of the same
        // question; the stored text must still be the old one, not the "骨骼" that failed.
        app.tap("返回");
        app.tap("(A)");
        submit("甲", "確定");
        const QJsonValue question = app.documents.table("myQuiz_9.json")[0];
        EXPECT_EQ(question["Q"], "最長的骨");
        EXPECT_EQ(question["A"], "甲");
    }
}

TEST_P(FailedWriteTest, ADownloadReplacesTheEarlierCopyOnlyIfItSaysSo)
{
    const auto openPanel = [this] {
        chooseCategory(bankCategory);
        app.tap(downloadedBanksSubject);
        app.tap("+");
    };
    // Takes the contents by value, so that the star count can be evened out before the comparison
    // without touching the caller's copy.
    const auto check = [this](Contents found) {
        // The list that is shown next counts its stars anew, which may fail by itself.
        if (app.alert().contains("下載成功。"))
            found.at("1_starCount.json") = after.at("1_starCount.json");
        allOrNothing("新版|下載成功。|OK", "提示|儲存失敗，請稍後再試。|OK")(found);
    };
    // The file name in the reply, "新版", is the title of the alert that announces success.
    failEachCallOfDownload(
        openPanel, "20002",
        R"([{"Q": "新題", "A": "1", "B": "2", "C": "3", "D": "4", "R": "A", "fileName": "新版"}])", check);
}

TEST_P(FailedWriteTest, ARestoreReplacesAllThreeFilesOrNoneAndSaysWhich)
{
    const auto openPanel = [this] {
        app.goTo(scene::backup);
        app.tap("還原資料");
    };
    // The reply carries two of the files. The check compares all documents, so one that the reply
    // leaves out is covered too.
    failEachCallOfDownload(openPanel, "ABCDEFGH12",
                           R"({"saveProgress.json": {"q": 1}, "notebook.json": {"q": "筆記"}})",
                           allOrNothing("提示|還原成功。|OK", "提示|儲存失敗，請稍後再試。|OK"));
}

// The upload goes through; the date of the backup is shown only if it was stored.
TEST_P(FailedWriteTest, ABackupShowsItsDateOnlyOnceItIsStored)
{
    const auto backUp = [this] {
        app.tap("備份資料");
        app.tap("YES");
        app.waitForReplies();
    };
    const auto check = [this](const Contents& found) {
        // Whether the backup counts as stored is read from the documents, and the alert and the
        // date shown are then held against that. Either of the two failure messages will do if it
        // was not stored.
        const bool isStored = found.at("backupDate") != before.at("backupDate");
        const QStringList failures{"提示|備份失敗，請稍後在試。|OK", "提示|儲存失敗，請稍後再試。|OK"};
        EXPECT_THAT(isStored ? QStringList{"提示|備份成功。|OK"} : failures, Contains(app.alert()));
        EXPECT_THAT(differences(found, isStored ? after : before), IsEmpty());
        EXPECT_TRUE(app.shows("上次備份日期  " + found.at("backupDate") + " (資料保存180天)"));
    };
    const auto prepare = [this] {
        service.reply = {.status = 404}; // the feed
        app.advance(100ms);
        app.waitForReplies();
        // The default reply is for the upload, and is set once the feed has had its refusal.
        service.reply = CannedServer::Reply();
        app.goTo(scene::backup);
    };
    failEachCall(prepare, backUp, check);
}

INSTANTIATE_TEST_SUITE_P(Disk, FailedWriteTest, Values(Failure::once, Failure::fromThenOn),
                         [](const auto& info) {
                             // Becomes the last part of the test's name.
                             return info.param == Failure::once ? "Once" : "FromThenOn";
                         });

// Bytes that could not be synced may never reach the disk, so they must not replace those that have.
TEST(FailedSyncTest, TheOldContentStays)
{
    const ScratchDirectory documents;
    // Written before the watch exists, so it is not counted, and the calls of replace() start at
    // 1.
    documents.write("file", "old");
    const DiskWatch watch([](int call) { return call == 2; }); // the one after the write
    // The failed sync must make replace() report failure and stop short of putting the new bytes
    // under the old name.
    EXPECT_FALSE(documents.directory().replace("file", "new"));
    EXPECT_EQ(documents.text("file"), "old");
}

} // namespace
} // namespace vellinor
