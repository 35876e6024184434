/*
 * Drives the app through whole scenarios by taps and drags, and prints how long each kind of input
 * took against its goal. The scenarios share one running app, and each starts from the home screen
 * and returns to it, so that the next can follow. Targets are found and scrolled to before the
 * clock starts; only the lift of a finger or a move of it is timed. The timed rounds stop with an
 * exception if a tap leads to the wrong screen.
 */
#include "bench/scenarios.h"

#include "bench/fullEdition.h"
#include "bench/report.h"

#include <stdexcept>

namespace vellinor {
namespace {

constexpr int setSize = 100;
constexpr TimeGoal tapGoal{.median = 8, .percentile95 = 16};
constexpr TimeGoal screenGoal{.median = 33};
constexpr TimeGoal frameGoal{.median = 8};

// One tap: on a text, on an image, or on a point. A label names the change of screen that it causes.
struct Step {
    QString label;
    QString target;
    QPointF point;
};

QPointF pointOf(AppDriver& app, const QString& target)
{
    // The ending decides between an image and a text. If several images share the name, the last
    // one is tapped.
    if (target.endsWith(".png")) {
        const auto images = app.images(target);
        return images.at(images.size() - 1)->screenBounds().center();
    }
    // A text further down a list has to be brought into view first, or its centre would lie off
    // the screen.
    app.scrollTo(target);
    return app.text(target).screenBounds().center();
}

// The time counts from the lift of the finger.
template <typename Times>
void timeTap(AppDriver& app, QPointF point, Times& samples)
{
    // Lets what the previous tap started run on before the next one. This pause and the press stay
    // outside the timed part.
    app.advance(600ms);
    app.press(point);
    samples.time([&] { app.release(); });
}

template <typename Times>
void timeTap(AppDriver& app, const QString& target, Times& samples)
{
    timeTap(app, pointOf(app, target), samples);
}

// A change of screen is timed only if it happened.
void expectScene(const AppDriver& app, const QString& scene)
{
    // An empty name means that the step makes no promise about the screen.
    if (!scene.isEmpty() && app.scene() != scene.toStdString())
        throw std::runtime_error("a tap meant for " + scene.toStdString() + " led to " +
                                 std::string(app.scene()));
}

// Confirms the end of the quiz and leaves its result screen, which leads back to the list of
// papers, not to the home screen. Callers take the last step themselves.
void leaveQuiz(AppDriver& app)
{
    app.tap("結束測驗");
    app.tap("YES");
    app.tap("返 回");
}

struct RunSamples {
    InputSamples answers;
    InputSamples hearts;
    InputSamples moves;
};

// Always the first option, so three answers in four are wrong: the worst case for the snapshot.
void playRandomSet(AppDriver& app, RunSamples& samples)
{
    for (int position = 1; position <= setSize; ++position) {
        timeTap(app, "(A)", samples.answers);
        // The heart has no text to look for, so it is tapped by position, just below the bar.
        timeTap(app, QPointF(300, app.context().geometry.barBottom() + 9), samples.hearts);
        // The last question has no next one, so a set gives 100 answers but 99 moves.
        if (position < setSize)
            timeTap(app, "下一題", samples.moves);
    }
    leaveQuiz(app);
}

// Through every screen but the feedback form, which is a web page, and back to the home screen.
std::vector<Step> roundOfScreens()
{
    const Step back{.target = "image/btnBack.png"};
    // Each step relies on the screen that the one before it left, so none can be moved or dropped
    // alone. Steps without a label are tapped but neither checked nor reported.
    return {{"covermenu", "images/customIcon.png"},
            {"level0", "自訂題庫"},
            {.target = "我製作的試題"},
            {"addQuestion", "+"},
            {.target = "1/1"},
            {"addQuestionFast", "YES"},
            back,
            back,
            back,
            {.target = "images/customIcon.png"},
            {.target = "Vellinor"},
            {.target = benchSubject},
            {"statistics", "images/statisticsIcon.png"},
            back,
            {.target = "隨機試題"},
            {.target = "結束測驗"},
            {"gameover", "YES"},
            {"level1", "返 回"},
            back,
            {"setting", "images/btnSetting.png"},
            {"achievement", "成就獎勵", {278, 0}},
            back,
            {"backup", "備份資料 (測試)", {278, 0}},
            back,
            {"moreApp", "更多工具", {278, 0}},
            back,
            {"UI_setting1", "星星圖示", {278, 0}},
            {"cardGame0", {}, {280, 10}},
            {"calorie", "熱量計算"},
            {"calorie1", "+"},
            back,
            back,
            {.point = {280, 10}},
            {.target = "小遊戲"},
            {"cardGame", "困難"},
            back,
            back,
            back};
}

// With both a target and a point, the tap is on the target's line at the point's x.
QPointF pointOf(AppDriver& app, const Step& step)
{
    if (step.target.isEmpty())
        return step.point;
    const QPointF target = pointOf(app, step.target);
    // With {278, 0} the tap lands at x = 278 on the height of the text, and the point's own y is
    // ignored. Only a point with both coordinates zero counts as not given.
    return step.point.isNull() ? target : QPointF(step.point.x(), target.y());
}

void timeDrags(AppDriver& app, const QString& what, const QString& condition)
{
    Samples frames;
    app.press({centreX, 400});
    // The first 20 units are not timed; they get the drag under way.
    app.moveTo({centreX, 380});
    // 200 moves of 1.5 units take the finger from 380 to 80. A move that paints nothing throws, so
    // the content must be long enough to keep scrolling all the way.
    for (int frame = 1; frame <= 200; ++frame)
        frames.time([&] { app.moveTo({centreX, 380 - 1.5 * frame}); });
    // The finger rests before it lifts, so that the drag does not end in a fling.
    app.advance(200ms);
    app.release();
    printTimes("frame while scrolling " + what + condition, frames, frameGoal);
}

} // namespace

void timeRuns(AppDriver& app, const QString& condition)
{
    Samples lists;
    InputSamples sets;
    RunSamples run;
    for (int round = 0; round < 30; ++round) {
        timeTap(app, benchSubject, lists);
        expectScene(app, "level1");
        timeTap(app, "隨機試題", sets);
        expectScene(app, "quiz");
        // Three rounds play the whole set, which gives 300 answers. The other 27 only add samples
        // for opening the list and the set.
        if (round < 3)
            playRandomSet(app, run);
        else
            leaveQuiz(app);
        app.tapImage("image/btnBack.png");
    }
    printTimes("answer" + condition, run.answers, tapGoal);
    printTimes("next question" + condition, run.moves, tapGoal);
    printTimes("heart" + condition, run.hearts, tapGoal);
    printTimes("subject to paper list" + condition, lists, screenGoal);
    printTimes("row to first question of 100 at random" + condition, sets, screenGoal);
}

void timeScreenChanges(AppDriver& app)
{
    std::map<QString, Samples> changes;
    for (int round = 0; round < 15; ++round) {
        for (const Step& step : roundOfScreens()) {
            // The entry is created at its first use, and all unlabelled steps share the one with
            // the empty name.
            timeTap(app, pointOf(app, step), changes[step.label]);
            expectScene(app, step.label);
        }
    }
    // Those mixed times belong to no single change of screen, so they are dropped before printing.
    changes.erase(QString());
    for (const auto& [scene, samples] : changes)
        printTimes("change of screen to " + scene, samples, screenGoal);
}

void timeScrolling(AppDriver& app, const QString& condition)
{
    app.documents.write("setting_random", "1");
    app.tap(longQuestionSubject);
    timeDrags(app, "the paper list", condition);
    // The newest paper of this subject, whose first question is the text of 2,000 characters.
    app.tap("113年第1次考古題");
    timeDrags(app, "a long question", condition);
    leaveQuiz(app);
    app.tapImage("image/btnBack.png");

    app.tapImage("images/btnSetting.png");
    app.tapAt(pointOf(app, Step{.target = "星星圖示", .point = {278, 0}}));
    timeDrags(app, "the icon grid", condition);
    app.pressBack();
    // Two presses: from the icon grid to the settings, then to the home screen.
    app.pressBack();
}

void weighMemory(AppDriver& app)
{
    // Playing a set needs somewhere to put its times, which are of no interest here.
    RunSamples ignored;
    app.tap(benchSubject);
    app.tap("隨機試題");
    playRandomSet(app, ignored);
    app.pressBack();

    // As a person taps, with time for the timers and animations to run.
    const auto changeScreens = [&](int times) {
        // The count is checked only between rounds, so it may drop below zero. Every round is
        // finished, which leaves the app on the home screen for the next call.
        while (times > 0) {
            for (const Step& step : roundOfScreens()) {
                const auto before = app.scene();
                app.advance(600ms);
                app.tapAt(pointOf(app, step));
                // Subtracts one only if the tap led to another scene, so steps within a screen
                // don't count.
                times -= app.scene() != before;
            }
        }
    };
    // A first hundred changes let caches fill before the baseline is read, so that the growth
    // shows what keeps adding up.
    changeScreens(100);
    const double before = mebibytes("VmRSS");
    changeScreens(1000);
    const double growth = mebibytes("VmRSS") - before;
    // The peak covers the process since its start, including the set played above, while the
    // growth compares two readings of current use.
    printFigure("peak memory over the whole run, at 390 x 844", mebibytes("VmHWM"), "MiB", 80);
    printFigure("growth over 1,000 more changes of screen", growth, "MiB", 2);
}

} // namespace vellinor
