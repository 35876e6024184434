/*
 * Closes the run, then lays out a header band, the result card overlapping it, the running time
 * and three buttons. The means of taking the closing back is set up first, because it needs the
 * run as it was before. Leaving goes through the scenes: back, or to the quiz with either the
 * run's present questions or just the wrong ones.
 */
#include "practice/resultScreen.h"

#include "lib/app.h"
#include "lib/btn.h"
#include "lib/saving.h"
#include "lib/topBar.h"
#include "practice/resultCard.h"

#include <numeric>

namespace vellinor {
namespace {

constexpr double bandHeight = 160;

} // namespace

void ResultScreen::build()
{
    // This has to come before closeRun, which changes the run that the snapshot is taken from.
    returnToQuizIfNotSaved();
    const RowStarsBefore stars = closeRun(app.tables, app.selection, app.run, app.platform.clock.now());

    addHeader();
    // The card reaches 32 units up into the band. The buttons are then centred between the card's
    // lower edge and the safe bottom, and raised by 5.
    const double cardTop = geometry.barBottom() + bandHeight - 32;
    emplace<ResultCard>(app, cardTop, stars);
    addRunTime();
    addButtons(std::midpoint(cardTop + ResultCard::outerHeight, geometry.safeBottom()) - 5);
}

// A finish whose step fails leaves the quiz as it was, from its snapshot, which that step did not drop.
void ResultScreen::returnToQuizIfNotSaved()
{
    // The snapshot is held by value because the callback runs after this method has returned. It
    // captures app and not the screen, and is tied to the stage, so it doesn't depend on this
    // screen still being there.
    const auto takeBack = [&app = app, before = beforeClosing(app.run)](bool isSaved) {
        if (isSaved)
            return;
        reopenRun(app.run, before);
        app.goTo(scene::quiz);
    };
    afterThisStep(app, app.platform.display.stage(), takeBack);
}

void ResultScreen::addHeader()
{
    add<Rect>({.y = geometry.barBottom(),
               .width = contentWidth,
               .height = bandHeight,
               .anchor = anchor::topLeft,
               .fill = theme.bar()});
    addTopBar(app, app.selection.select2 + ' ' + app.selection.select1, centreX, view());
}

void ResultScreen::addRunTime()
{
    // Both numbers are whole seconds since launch: a quiz started at 40 and finished at 165 took
    // 125.
    const qint64 seconds = app.platform.clock.sinceLaunch() / 1s - app.run.quizStartTime;
    auto& badge = add<Group>({.x = centreX, .y = geometry.barBottom() + 22});
    // The text is made first because its width decides that of the badge, which is then moved
    // behind it.
    const auto& time = badge.add<Text>({.text = runTimeText(seconds), .size = 13, .font = Font::bold});
    badge
        .add<Rect>({.width = time.width() + 28,
                    .height = 25 * k,
                    .cornerRadius = pill,
                    .fill = theme.pick(grey(0, 0.14), grey(1, 0.1))})
        .toBack();
}

void ResultScreen::addButtons(double y)
{
    const QColor fill = theme.bar(1.5);
    addButton(0, y, "返 回", fill, [this] { app.goBack(); });
    addReviewButton(y);
    addButton(2, y, "再次測驗", fill, [this] { app.goTo(scene::quiz); });
}

void ResultScreen::addReviewButton(double y)
{
    Button& review = addButton(1, y, "錯誤複習", theme.pick(grey(0.9), QColor(66, 70, 80)),
                               [this] { reviewWrongAnswers(); });
    review.label().setColor(grey(theme.pick(0.36, 0.84)));
    // With no wrong answers, a review would start the quiz with an empty list, so the button is
    // dimmed and disabled.
    if (app.run.wrongQuizArray.empty()) {
        review.setEnabled(false);
        review.face().setAlpha(0.3);
        review.label().setAlpha(0.4);
    }
}

Button& ResultScreen::addButton(int third, double y, const QString& label, const QColor& fill,
                                Action onRelease)
{
    // Places the button in the middle of its third: 0, 1 and 2 give a sixth, a half and five
    // sixths of the content width.
    return addPillButton(view(), {.label = label,
                                  .x = (third + 0.5) * contentWidth / 3,
                                  .y = y,
                                  .width = 88,
                                  .height = 40 * k,
                                  .fill = fill,
                                  .size = 14.5,
                                  .onRelease = std::move(onRelease)});
}

void ResultScreen::reviewWrongAnswers()
{
    // The quiz takes its questions from quizArray, so the wrong ones must replace it before the
    // scene changes.
    app.run.quizArray = app.run.wrongQuizArray;
    app.goTo(scene::quiz);
}

} // namespace vellinor
