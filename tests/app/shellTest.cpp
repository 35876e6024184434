/*
 * Checks how the app starts, ends and answers its back key, and how its bars, dialogs and messages
 * are drawn. The ShellTest cases run the app inside the test process: they seed files in the
 * documents folder, launch, let time pass with app.advance, then read stored files or the texts on
 * screen. Seeds go in before the launch or restart that has to find them. The ProgramTest cases
 * start the built executable with QProcess on the same folder, and follow it through the files
 * that appear there, its exit code and its error output.
 */
#include "app/appFixture.h"
#include "lib/alert.h"
#include "lib/libWebView.h"
#include "lib/topBar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

#include <bitset>
#include <csignal>

namespace vellinor {
namespace {

using ShellTest = AppFixture;

TEST_F(ShellTest, TheFirstLaunchStoresTheDefaultsAndALaterOneKeepsTheUsersChoices)
{
    // The same colour is written twice. Here no launch has come before, so the defaults replace it
    // and the accent is the stock pink; after the restart it is kept, and the fractions [0, 0, 1]
    // become rgb(0, 0, 255).
    app.documents.write("rgbs.json", "[0, 0, 1]");
    app.launch();
    EXPECT_EQ(app.documents.text("select0"), "Vellinor");
    EXPECT_EQ(app.documents.text("versionDate"), "20190603");
    EXPECT_EQ(app.context().theme.accent().rgb(), qRgb(253, 149, 186));

    app.documents.write("rgbs.json", "[0, 0, 1]");
    // This value has to be in place before the restart, because isDark() is asked of the
    // relaunched app.
    app.documents.write("page07_mode11", "0.95");
    app.restart();
    EXPECT_EQ(app.context().theme.accent().rgb(), qRgb(0, 0, 255));
    EXPECT_TRUE(app.context().theme.isDark());
}

TEST_F(ShellTest, UsageTimeIsAddedToThatOfEarlierLaunches)
{
    // The stored sum is in milliseconds: 99 s + 101 s = 200000 ms, and 500.5 + 200000 = 200500.5.
    // After 99 s the file is still unchanged, so the time is written at intervals and not
    // continuously.
    app.documents.write("sumUsedTime", "500.5");
    app.launch();
    app.advance(99s);
    EXPECT_EQ(app.documents.text("sumUsedTime"), "500.5");
    app.advance(101s);
    EXPECT_EQ(app.documents.text("sumUsedTime"), "200500.5");
}

TEST_F(ShellTest, TheDesktopKeepsThePapersOrderAndForgetsTheResumePointOutsideTheQuiz)
{
    // A resume point left from before. Closing outside a quiz has to replace it with an empty
    // object, or the next start would find a question 7 that nobody is at.
    app.documents.write("LLLLL.json", R"({"nowNum": 7})");
    app.launch({.device = device::desktop});
    app.close();
    EXPECT_EQ(app.documents.text("setting_random"), "1");
    EXPECT_EQ(app.documents.text("setting_random_answer"), "1");
    EXPECT_EQ(app.documents.text("LLLLL.json"), "{}");
}

TEST_F(ShellTest, OnlyAndroidHasABackKeyAndItAsksBeforeQuitting)
{
    app.launch({.device = device::iphone});
    app.pressBack();
    EXPECT_FALSE(app.shows("是否要結束程式?"));

    // The back key is pressed before the first screen is waited for, so the question has to work
    // during the start as well.
    app.launch({.waitsForFirstScreen = false});
    app.pressBack();
    app.advance(400ms);
    app.pressBack();
    // Each press puts up its own dialog. NO takes away one of the two, which is why a YES is still
    // there to be tapped afterwards.
    EXPECT_EQ(app.texts().count("是否要結束程式?"), 2);
    app.tap("NO");
    EXPECT_FALSE(app.hasQuit);
    app.tap("YES");
    EXPECT_TRUE(app.hasQuit);
}

TEST_F(ShellTest, OnTheHomeScreenTheBackKeyAsksToQuitEvenUnderALookUp)
{
    app.launch();
    webDictionary(app.context(), "word");
    app.pressBack();
    EXPECT_TRUE(app.shows("是否要結束程式?"));
    // The look-up is still open beneath the question: the key did not close it first.
    EXPECT_TRUE(app.context().overlays.webGroup);
}

TEST_F(ShellTest, TheBackKeyAsksOnceForEveryPressInTheQuizAndALateYesStaysPut)
{
    // A paper of one question, written into the edition before the launch, under the name that the
    // tapped year and session lead to.
    app.edition.write("papers/113_1_1.json", R"([{"N": 1, "Q": "第1題", "A": "甲", "B": "乙", "R": "A"}])");
    app.launch();
    app.tap("基礎醫學");
    app.tap("113年第1次考古題");
    app.pressBack();
    app.pressBack();
    EXPECT_EQ(app.texts().count("是否要結束測驗?"), 2);
    app.tap("YES");
    EXPECT_EQ(app.scene(), "level1");
    // The second dialog outlives the change of scene made by the first YES. Its own YES may only
    // close it; a second step back would leave level1.
    app.tap("YES");
    EXPECT_EQ(app.scene(), "level1");
    EXPECT_FALSE(app.shows("是否要結束測驗?"));
}

// The arrows are drawn wider than the buttons under them; only the buttons go back.
TEST_F(ShellTest, ThePartOfABackArrowBeyondItsButtonTakesNoTouches)
{
    app.launch();
    const double barMiddle = app.context().geometry.barMiddle();
    app.goTo(scene::setting);
    // Same height, different x: 47 misses the button and 40 hits it, so the button's edge lies
    // between them. In the chooser below, the edge lies between 38 and 50.
    app.tapAt({47, barMiddle});
    EXPECT_EQ(app.scene(), "setting");
    app.tapAt({40, barMiddle});
    EXPECT_EQ(app.scene(), "level0");

    webDictionary(app.context(), "word");
    app.tapImage("webDic.png");
    app.advance(30ms);
    app.tapAt({50, barMiddle});
    // The title is looked up again after the chooser has closed, so the check is whether it is in
    // view and not whether it exists.
    EXPECT_TRUE(AppDriver::isInView(app.text("選擇字典")));
    app.tapAt({38, barMiddle});
    EXPECT_FALSE(AppDriver::isInView(app.text("選擇字典")));
}

// A kill between the staged copies and their marker left copies that nothing will ever commit.
TEST_F(ShellTest, TheStartFinishesACommittedStepAndDropsTheCopiesOfAnUncommittedOne)
{
    app.documents.write("saveProgress.json", R"({"q1": 1})");
    app.documents.write("saveProgress.json.staged", R"({"q1": 2})");
    app.documents.write("pastExam.json.staged", "{}");
    app.documents.write("notebook.json.staged", R"({"q1": "新"})");
    // The marker names the files whose staged copies count as committed. Only notebook.json is
    // listed, so its copy takes effect; the copy of saveProgress.json is dropped and the old
    // {"q1": 1} stays, and pastExam.json, which had only a copy, does not come into being.
    app.documents.write("step.pending", "notebook.json");
    app.launch();
    EXPECT_EQ(app.documents.text("saveProgress.json"), R"({"q1": 1})");
    EXPECT_EQ(app.documents.table("notebook.json"), json(R"({"q1": "新"})"));
    EXPECT_FALSE(app.documents.contains("pastExam.json"));
    // Neither copies nor marker may be left behind, or the next start would act on them again.
    EXPECT_THAT(QDir(app.documents.path()).entryList({"*.staged", "step.pending"}, QDir::Files), IsEmpty());
}

// The height, in content units, of the middle of the near-white pixels within the area.
double middleOfWhite(const QImage& screen, const QRectF& area)
{
    // The area is given in content units but the image is in pixels, so both directions need their
    // own scale.
    const double xScale = screen.width() / contentWidth;
    const double yScale = screen.height() / contentHeight;
    double count = 0;
    double sum = 0;
    for (int row = static_cast<int>(area.top() * yScale); row < static_cast<int>(area.bottom() * yScale);
         ++row) {
        for (int column = static_cast<int>(area.left() * xScale);
             column < static_cast<int>(area.right() * xScale); ++column) {
            const QColor pixel = screen.pixelColor(column, row);
            // The darkest channel decides, so a bright but tinted pixel such as (255, 255, 200)
            // does not count as white.
            const bool isWhite = std::min({pixel.red(), pixel.green(), pixel.blue()}) > 230;
            count += isWhite;
            // Adding 0.5 takes the middle of a pixel row: white in rows 10 to 19 gives 15, the
            // true middle, where bare row numbers would give 14.5.
            sum += isWhite * (row + 0.5);
        }
    }
    // Without any white there is nothing to divide by. The -1 lies above the screen, so it cannot
    // be mistaken for a height on it.
    return count == 0 ? -1 : sum / count / yScale;
}

// Beside the title, clear of the bar's white edges, the only white is the arrow's.
TEST_F(ShellTest, TheDictionaryChoosersBackArrowStandsOnItsTitlesLine)
{
    for (const Device& device : {device::android, device::iphone, device::desktop}) {
        SCOPED_TRACE(device.name);
        app.launch({.device = device});
        webDictionary(app.context(), "word");
        app.tapImage("webDic.png");
        app.screenshot(app.documents.path("chooser.png"));
        const Geometry& geometry = app.context().geometry;
        // The strip is 40 units wide and starts 1 unit below the bar's top; with a height of
        // topBgY - 3 it ends 2 units above the bar's bottom. That keeps the edges out of the
        // average.
        const QRectF besideTitle(0, geometry.topBgY0 + 1, 40, geometry.topBgY - 3);
        // The tolerance grows with the bar, a thirtieth of topBgY, so one rule serves the three
        // devices.
        EXPECT_NEAR(middleOfWhite(QImage(app.documents.path("chooser.png")), besideTitle),
                    geometry.barMiddle(), geometry.topBgY / 30);
    }
}

// Paper row 3 of home-screen row 2, at its seventh question.
TEST_F(ShellTest, QuittingTheDesktopInAQuizKeepsItsPlace)
{
    app.launch({.device = device::desktop, .edition = AppDriver::shippedEdition()});
    app.tap("基本護理學");
    app.tap("112年第2次考古題");
    // The quiz opens at question 1, so six turns lead to question 7, the nowNum expected in the
    // record.
    for (int turn = 0; turn < 6; ++turn)
        app.tap("下一題");
    // An ASSERT, because the record checked after closing means nothing if the quiz is not at
    // question 7.
    ASSERT_TRUE(app.shows("7/10"));
    app.close();
    EXPECT_EQ(app.documents.table("LLLLL.json"),
              json(R"({"select11": 2, "select1": "基本護理學", "select2": 2, "nowNum": 7})"));
}

TEST_F(ShellTest, ABarTitleShrinksOnlyPastTwoHundredUnitsAndNeverBelowSizeTen)
{
    app.launch();
    Group& stage = app.context().platform.display.stage();
    // Forty full-width characters take roughly 640 units at size 16. Fitting them into 200 would
    // need a size near 5, so the lower limit of 10 decides and the title stays wider than 200.
    const QString endless(40, u'長');
    for (const QString& title : {QString("短標題"), endless})
        addTopBar(app.context(), title, centreX, stage);
    EXPECT_EQ(app.text("短標題").size(), 16);
    EXPECT_NEAR(app.text(endless).size(), 10, 1e-9);
    EXPECT_GT(app.text(endless).width(), 200);
}

TEST_F(ShellTest, ADialogShrinksATallMessageButNeverAWideOne)
{
    app.launch();
    Group& stage = app.context().platform.display.stage();
    const QString wide(40, u'寬');
    // Six lines at the usual size of 15 need about 90 units, more than the 40 allowed, so this
    // message has to shrink. The wide one has no line breaks of its own and keeps its size.
    const QString tall = "一\n二\n三\n四\n五\n六";
    for (const QString& message : {wide, tall})
        roundedAlert(app.context(), "提示", message, stage, [] {});
    EXPECT_EQ(app.text(wide).size(), 15);
    EXPECT_LE(app.text(tall).height(), 40);
    EXPECT_GE(app.text(tall).size(), 5);
}

TEST_F(ShellTest, AToastFadesAndAHintBubbleWaitsBeforeItShows)
{
    app.launch();
    alert2(app.context(), "通知");
    alert3(app.context(), "說明", app.context().platform.display.stage());
    app.advance(190ms);
    EXPECT_FALSE(app.shows("說明"));
    // This makes 1190 ms since both calls, and both texts show. The call of alert3 without a text
    // then ends the hint, and 10 ms later the toast is gone too.
    app.advance(1000ms);
    EXPECT_TRUE(app.shows("通知") && app.shows("說明"));
    alert3(app.context());
    app.advance(10ms);
    EXPECT_FALSE(app.shows("通知") || app.shows("說明"));
}

// The shipped program, started as a user would.
struct ProgramTest : AppFixture {
    // The caller's options come after the standard ones, so a test can give --documents a second
    // time and have its own value win. The service is a port on this machine, so no request goes
    // out to the network.
    void start(QProcess& program, const QStringList& options) const
    {
        program.start(QCoreApplication::applicationDirPath() + "/vellinor",
                      QStringList{"--documents", app.documents.path(), "--service", "http://127.0.0.1:1"} +
                          options);
    }

    void expectRefusal(const QStringList& options, const QString& reason) const
    {
        QProcess program;
        start(program, options);
        program.waitForFinished();
        const QString complaint = program.readAllStandardError();
        EXPECT_EQ(program.exitCode(), 1);
        // Counting the prefix proves that the complaint is made once, not repeated by several
        // layers of the start.
        EXPECT_EQ(complaint.count("vellinor: "), 1);
        EXPECT_THAT(complaint.toStdString(), HasSubstr(reason.toStdString()));
    }
};

TEST_F(ProgramTest, WhatKeepsItFromStartingIsSaidInOneLine)
{
    // This broken catalogue matters only to the case that names this edition. The documents folder
    // has no catalogue at all, which gives the "missing" case, and the catalogue's own path serves
    // as a documents folder that cannot be one.
    app.edition.write("catalogue.json", "[{");
    expectRefusal({"--device", "watch"}, "choose android, iphone or desktop");
    expectRefusal({"--screen", "0x9"}, "390x844");
    expectRefusal({"--colour"}, "--help");
    expectRefusal({"--edition", app.edition.path()}, "catalogue.json does not load: unterminated object");
    expectRefusal({"--edition", app.documents.path()}, "catalogue.json does not load: it is missing");
    expectRefusal({"--documents", app.edition.path("catalogue.json")}, "cannot write to");

    // A child process inherits this environment. With xcb and an empty DISPLAY there is no screen
    // to open; the platform is set to offscreen afterwards so that programs started later in this
    // process can run.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", "");
    expectRefusal({}, "no display");
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

TEST_F(ProgramTest, ASecondCopyIsRefusedButAKilledOneBlocksNobody)
{
    QProcess first;
    start(first, {});
    // versionDate appears once the first copy has got through its start and so holds the folder.
    // The state check ends the loop if that copy dies early; waitForFinished(20) serves as a 20 ms
    // pause.
    while (!app.documents.contains("versionDate") && first.state() != QProcess::NotRunning)
        first.waitForFinished(20);
    expectRefusal({}, "another copy");

    // kill() sends SIGKILL, which a process cannot catch, so the first copy gets no chance to tidy
    // up. The launch below has to manage with whatever it left.
    first.kill();
    first.waitForFinished();
    app.launch();
    EXPECT_EQ(app.scene(), "level0");
}

// Logging out, Ctrl-C in its terminal and a plain kill: the resume record is written and the lock let go.
TEST_F(ProgramTest, APoliteSignalEndsTheAppAsClosingItsWindowDoes)
{
    const QByteArray inQuiz = R"({"select11": 2, "select1": "基本護理學", "select2": 2, "nowNum": 7})";
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        app.documents.write("LLLLL.json", inQuiz);
        QProcess program;
        start(program, {"--device", "desktop", "--edition", AppDriver::shippedEdition()});
        while (!app.documents.contains("continueQuiz.json") && program.state() != QProcess::NotRunning)
            program.waitForFinished(20);
        // With the seeded record gone, the one found after the signal can only have been written
        // while the program was ending.
        QFile::remove(app.documents.path("LLLLL.json"));

        ::kill(static_cast<pid_t>(program.processId()), signal);
        program.waitForFinished();
        // NormalExit means that the program left by itself; a signal with its default effect would
        // be reported as CrashExit.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(app.documents.table("LLLLL.json"), json(inQuiz));
        EXPECT_FALSE(app.documents.contains("vellinor.lock"));
        // The next round waits for this file, so a leftover would end that wait before the program
        // is ready.
        QFile::remove(app.documents.path("continueQuiz.json"));
    }
}

// The signals that a process ignores or catches, from the mask that the kernel shows of it.
std::bitset<64> signalsOf(qint64 process, const QString& what)
{
    QFile status(QString("/proc/%1/status").arg(process));
    status.open(QIODevice::ReadOnly);
    // Files under /proc report a size of 0, so the loop reads until a line comes back empty and
    // does not rely on the size. If the file could not be opened, the first read is already empty.
    for (QString line; !(line = status.readLine()).isEmpty();) {
        // The value is a hexadecimal mask in which bit n - 1 stands for signal n. SIGTERM is 15,
        // so a mask of 4000 has bit 14 set and means SIGTERM alone.
        if (line.startsWith(what + ":"))
            return line.sliced(what.size() + 1).trimmed().toULongLong(nullptr, 16);
    }
    return {};
}

TEST_F(ProgramTest, ASignalThatItWasStartedIgnoringStaysIgnored)
{
    for (const int ignored : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(ignored);
        QProcess program;
        // This runs in the child between fork and exec. An ignored signal stays ignored across
        // exec, as it does for a program started under nohup.
        program.setChildProcessModifier([ignored] { std::signal(ignored, SIG_IGN); });
        start(program, {"--device", "desktop", "--edition", AppDriver::shippedEdition()});
        while (!app.documents.contains("versionDate") && program.state() != QProcess::NotRunning)
            program.waitForFinished(20);

        // Of the three signals, the one ignored from outside must still be ignored and have no
        // handler; the other two must be caught.
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            EXPECT_EQ(signalsOf(program.processId(), "SigIgn")[signal - 1], signal == ignored) << signal;
            EXPECT_EQ(signalsOf(program.processId(), "SigCgt")[signal - 1], signal != ignored) << signal;
        }
        // SIGKILL, because in one round the child ignores the SIGTERM that terminate() would send.
        program.kill();
        program.waitForFinished();
        QFile::remove(app.documents.path("versionDate"));
    }
}

} // namespace
} // namespace vellinor
