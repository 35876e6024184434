// The app is killed in the middle of a student's work. Files change only by calls to the disk, so the moments
// are drawn from among those calls: that way each kill hits a save, and each can be repeated.
#include "endurance/diskWatch.h"
#include "endurance/studentFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <csignal>

namespace vellinor {
namespace {

constexpr auto fatalCallVariable = "VELLINOR_FATAL_CALL";
constexpr auto documentsVariable = "VELLINOR_DOCUMENTS";
constexpr auto actionDone = "action done\n";
constexpr int rounds = 12;

struct KillTest : StudentFixture, WithParamInterface<int> {
    std::vector<Action> studentsWork()
    {
        const auto tap = [this](const char* text) { return [=, this] { app.tap(text); }; };
        const auto enter = [this](const char* opener, const char* text, const char* button) {
            return [=, this] {
                app.tap(opener);
                submit(text, button);
            };
        };
        const auto takeNote = [this] {
            app.tapImage("lib/notebook/note00.png");
            submit("記住", "儲存");
            app.pressBack();
        };
        return {[this] { openPaper(); },
                tap("乙"),
                takeNote,
                tap("下一題"),
                tap("甲"),
                tap("下一題"),
                tap("甲"),
                [this] { app.goTo(scene::level1); },
                [this] { chooseCategory(bankCategory); },
                [this] { openBankEditor(); },
                enter("題目", "人體最長的骨", "確定"),
                enter("解剖", "骨骼", "送出")};
    }

    void work(const QString& documents, const std::function<bool(int)>& atDiskCall, const Action& afterEach)
    {
        const DiskWatch watch(atDiskCall);
        app.launch({.documents = documents});
        afterEach();
        for (const Action& action : studentsWork()) {
            action();
            afterEach();
        }
    }

    void workUntilKilled()
    {
        const int fatalCall = qEnvironmentVariableIntValue(fatalCallVariable);
        work(
            qEnvironmentVariable(documentsVariable),
            [=](int call) { return call == fatalCall && raise(SIGKILL); },
            [] { std::fputs(actionDone, stderr); });
    }

    // Runs this test again as a child process, and gives the number of actions that it completed.
    qsizetype killAt(int call)
    {
        const ScratchDirectory litter;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(fatalCallVariable, QString::number(call));
        environment.insert(documentsVariable, app.documents.path());
        environment.insert("TMPDIR", litter.path());
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=*KillTest.*/0"});
        child.waitForFinished(-1);
        const QByteArray report = child.readAllStandardError();
        EXPECT_TRUE(child.exitStatus() == QProcess::CrashExit && child.exitCode() == SIGKILL)
            << report.data();
        return report.count(actionDone);
    }

    QStringList fileNames() const { return QDir(app.documents.path()).entryList(QDir::Files | QDir::Hidden); }

    void expectConsistentRun()
    {
        const QJsonValue summary = app.documents.table("continueQuiz.json");
        const QJsonValue set = app.documents.table("continueQuizArray.json");
        chooseCategory("Vellinor");
        app.tap("基礎醫學");
        app.tap("繼 續 測 驗");

        const RunState& run = app.context().run;
        const QJsonArray replies = app.documents.table("repliedOptions.json").toArray();
        EXPECT_EQ(app.scene(), "quiz");
        EXPECT_EQ(run.quizArray.at(run.nowNum222 - 1).N, set[summary["nowNum"].toInt() - 1]["N"].toString());
        EXPECT_EQ(
            run.rightNum + run.wrongNum,
            std::count_if(replies.begin(), replies.end(), [](QJsonValue reply) { return !reply.isNull(); }));
        EXPECT_EQ(run.wrongNum, std::ssize(run.wrongQuizArray));
    }
};

TEST_P(KillTest, AllButTheLastActionSurvivesAndTheRunGoesOn)
{
    if (qEnvironmentVariableIsSet(fatalCallVariable))
        return workUntilKilled();

    int callCount = 0;
    std::vector<Contents> stages{readContents()};
    work(
        {}, [&](int call) { return (callCount = call) < 0; }, [&] { stages.push_back(readContents()); });
    const QStringList madeByWork = fileNames();
    ASSERT_EQ(app.documents.table("saveProgress.json"),
              json(R"({"113_1_1_2": 5, "113_1_1_3": 2, "9_1": 2})"));
    ASSERT_EQ(app.documents.table("notebook.json")["113_1_1_1"], "記住");
    ASSERT_EQ(app.documents.table("myQuiz_9.json")[0]["Q"], "人體最長的骨");

    Random random(GetParam());
    for (int round = 0; round < rounds; ++round) {
        const int call = random.bounded(1, callCount + 1);
        SCOPED_TRACE("killed at call " + std::to_string(call));
        resetDocuments();
        const qsizetype done = killAt(call);
        app.launch({.waitsForFirstScreen = false});
        expectBeforeOrAfter(readContents(), stages.at(done), stages.at(done + 1));
        for (const QString& name : fileNames())
            EXPECT_THAT(madeByWork, Contains(name)) << "left by the kill";
        app.advance(400ms);
        expectConsistentRun();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, KillTest, Range(0, 3));

} // namespace
} // namespace vellinor
