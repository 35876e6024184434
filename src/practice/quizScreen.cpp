/*
 * Opens a run, builds the views around it and then drives them: buttons, swipes and arrow keys end
 * in showQuestion, which moves the run and hands over to drawQuestion. The views share one
 * QuizVisit, whose callbacks lead back into this screen, so they don't need to know it. Answers go
 * to the run first and are then shown on the page and in the strip. When a save is settled, the
 * question is drawn again if the run reports a change.
 */
#include "practice/quizScreen.h"

#include "core/run/moves.h"
#include "core/store/preferences.h"
#include "lib/alert.h"
#include "lib/libWebView.h"
#include "lib/saving.h"
#include "lib/topBar.h"
#include "practice/quiz/explanationEditor.h"
#include "practice/quiz/questionPages.h"
#include "practice/quiz/questionSearch.h"

namespace vellinor {

void QuizScreen::build()
{
    // Without a run there is no QuizVisit for the views to refer to, so build stops before making
    // one of them.
    if (!openRun()) {
        showNotice(app, "沒有題目可以測驗");
        app.goBack();
        return;
    }
    watchSaves(app, *this, [this](bool isSaved) { settle(isSaved); });
    header = &emplace<QuizHeader>(app, *quiz);
    addQuestionArea();
    // The shelf of pages takes both the quiz and the question area, so it can't be made before
    // either of them.
    neighbours.emplace(*quiz, *questionArea);
    strip = &emplace<ToolStrip>(app, *quiz, *questionArea);
    bottomBar = &emplace<BottomBar>(app, *quiz,
                                    BottomBar::Actions{.turnPage = [this](int step) { turnPage(step); },
                                                       .endRun = [this] { askToEnd(scene::gameover); }});
    backBtn(
        app, [this] { leave(); }, view());
    app.platform.keys.listen(view(), [this](KeyEvent event) {
        if (app.isDesktop() && event.phase == KeyEvent::Phase::down)
            pressArrow(event.key);
    });
    // This first draw uses the header, strip, bottom bar and shelf through their pointers, so it
    // has to come after all of them are set. A step of 0 leaves the run at its start position.
    showQuestion(0);
}

bool QuizScreen::openRun()
{
    // Whole seconds since launch, not a time of day. ResultScreen::addRunTime subtracts this value
    // from the same clock to get the length of the run.
    app.run.quizStartTime = app.platform.clock.sinceLaunch() / 1s;
    auto run = QuizRun::open({app.tables, app.settings, app.selection, app.run}, app.random, startPosition());
    if (!run)
        return false;
    const auto measure = [this](const QString& path) { return display.pictureSize(path).value_or(QSize()); };
    // The callbacks capture this screen, and the views keep referring to the QuizVisit inside the
    // optional, so it must not be emplaced again while they stand.
    quiz.emplace(QuizVisit{
        {.figures = FigureFinder(app.editionFiles, app.isDesktop(), measure),
         .textSize = quizLabelSize(app.settings),
         .look = {.theme = app.theme,
                  .isDesktop = app.isDesktop(),
                  .hasUsersGroup = !app.edition.facebookGroup.isEmpty(),
                  .selection = app.selection},
         .showQuestion = std::bind_front(&QuizScreen::showQuestion, this),
         .judgeAnswer = std::bind_front(&QuizScreen::judgeAnswer, this),
         .gradeRecall = std::bind_front(&QuizScreen::gradeRecall, this),
         .openExplanation = [this](int at) { return quiz->run.openExplanation(at); },
         .editExplanation = std::bind_front(&QuizScreen::editExplanation, this),
         .offerSearch = [this] { offerSearch(app, *quiz); },
         .searchWholeQuestion =
             [this](const QuestionRecord& question) { searchWholeQuestion(app, question); },
         .lookUpWord = [this](const QString& word) { webDictionary(app, word); },
         .enlargeFigure = [this](const QString& path) { showEnlargedFigure(app, view(), path); },
         .reportQuestion = [this](const QuestionKey& key) { showReportPage(app, view(), key); },
         .alertFault =
             [this](const QString& message) {
                 app.platform.dialogs.showAlert({.title = "Error!", .message = message, .buttons = {"OK"}});
             }},
        view(),
        std::move(*run)});
    return true;
}

int QuizScreen::startPosition() const
{
    // Only a desktop visit that comes from level1 picks up the stored position. Other visits, and
    // a resumed one without a stored number, start at 1.
    const bool resumes = app.isDesktop() && app.platform.scenes.previous() == scene::level1;
    return resumes ? app.LLLLL.nowNum.value_or(1) : 1;
}

void QuizScreen::addQuestionArea()
{
    questionArea = &add<ScrollView>({.top = geometry.barBottom() + (toolStripHeight + 1) * k,
                                     .bottom = BottomBar::topEdge(app) - k,
                                     .takesSidewaysDrags = true,
                                     .onTouch = [this](const Touch& touch) { watchForSwipe(touch); }});
}

void QuizScreen::showQuestion(int step)
{
    app.overlays.formGroup.remove();
    // The position is taken before the move, because drawQuestion compares the old one with the
    // new to decide whether to scroll to the top.
    const int from = quiz->run.position();
    quiz->run.moveBy(step);
    drawQuestion(from);
}

void QuizScreen::drawQuestion(int from)
{
    // The old page goes back to the shelf before the next one is taken from it. On the first draw
    // the handle is still empty and there is nothing to put away.
    if (page)
        neighbours->putAway(*page);
    header->showPosition();
    strip->showMarks();
    page = neighbours->takePageUp();
    page->reportDataFaults();
    bottomBar->refreshNavButtons();
    const bool toTop = scrollsToTop(app.run.quizArray, from, quiz->run.position());
    questionArea->scrollTo(toTop ? 0 : questionArea->offset(), 200ms);
    prepareNeighbours(250ms);
}

// A piece at a time, once the question area has come to rest, so that no frame waits long for them.
void QuizScreen::prepareNeighbours(milliseconds wait)
{
    // Dropping the pending timer keeps a single chain of work going. Quick page turns therefore
    // restart the 250 ms wait instead of piling up timers, and the pieces after the first follow
    // at 50 ms.
    view().cancel(preparing);
    preparing = view().after(wait, [this] {
        if (neighbours->workOnce())
            prepareNeighbours(50ms);
    });
}

void QuizScreen::editExplanation(int at)
{
    view().emplace<ExplanationEditor>(app, quiz->run.question(at), [this] { showQuestion(0); });
}

void QuizScreen::turnPage(int step)
{
    if (canMoveBy(step))
        showQuestion(step);
    else
        alert2(app, step > 0 ? "已經是最後一題了" : "已經是第一題了");
}

void QuizScreen::judgeAnswer(const ChosenOptions& chosen)
{
    // The run judges first, because the marks and the reply are drawn from what it has recorded.
    // Turning the page comes last, so on the final question the reply stays up and turnPage shows
    // its notice.
    const bool isRight = quiz->run.judgeAnswer(chosen);
    showReply(isRight);
    if (quiz->run.movesOnAfter(isRight))
        turnPage(1);
}

void QuizScreen::gradeRecall(RecallGrade grade)
{
    quiz->run.gradeRecall(grade);
    showReply(grade == RecallGrade::remembered);
}

void QuizScreen::showReply(bool isRight)
{
    strip->showMarks(isRight ? StarRow::Entrance::pop : StarRow::Entrance::still);
    page->showReply();
}

// A failed save takes the whole event back, and the question is drawn again as it is stored.
void QuizScreen::settle(bool isSaved)
{
    // Settling can move the run, so the position is read beforehand, as in showQuestion.
    const int from = quiz->run.position();
    // A page that the take-back left as it was keeps what the user is doing on it, such as a choice.
    if (quiz->run.settle(isSaved))
        drawQuestion(from);
    else if (!isSaved)
        strip->showMarks();
}

void QuizScreen::watchForSwipe(const Touch& touch)
{
    const milliseconds now = app.platform.clock.sinceLaunch();
    if (touch.phase == Touch::Phase::began)
        beganTime = now;
    // Only movement can complete a swipe. The start time was noted when the touch began, so the
    // step is judged by distance and duration together.
    if (touch.phase != Touch::Phase::moved)
        return;

    const int step =
        swipeStep({touch.start, touch.position, (now - beganTime).count(), app.platform.device.isAndroid()});
    // A backward swipe on the first question is ignored, so the question about ending the quiz
    // below comes up only for a forward swipe on the last one.
    if (step == 0 || (step < 0 && quiz->run.isFirst()))
        return;
    // One drag sends many moved events. The touch is cancelled before the page changes, so that
    // the rest of the same drag doesn't count as another swipe.
    display.cancelTouch();
    if (canMoveBy(step))
        showQuestion(step);
    else
        askToEnd(scene::gameover);
}

void QuizScreen::pressArrow(Key key)
{
    if (key == Key::up || key == Key::down) {
        questionArea->scrollTo(questionArea->offset() + (key == Key::up ? 120 : -120), 250ms);
    } else if (key == Key::left || key == Key::right) {
        const int step = key == Key::left ? -1 : 1;
        // Unlike turnPage, the keys do nothing at either end of the run, without a notice.
        if (app.LLLLL.select2 && !app.overlays.notebookGroup && canMoveBy(step))
            showQuestion(step);
    }
}

bool QuizScreen::canMoveBy(int step) const
{
    // This looks at the ends of the run and not at the size of the step, so it suits steps of 1
    // and -1. The strip's jumps of 20 don't pass through here and rely on the run's moveBy.
    return step > 0 ? !quiz->run.isLast() : !quiz->run.isFirst();
}

void QuizScreen::askToEnd(SceneId destination)
{
    roundedAlert(app, "提示", "是否要結束測驗?", view(), [this, destination] { app.goTo(destination); });
}

void QuizScreen::leave()
{
    // Leaving on the desktop replaces the resume record with an empty one and goes back without
    // asking. Elsewhere the question is skipped only while the run is still at its outset.
    if (app.isDesktop())
        app.setResumeRecord({});
    if (app.isDesktop() || quiz->run.isAtOutset())
        app.goBack();
    else
        askToEnd(*app.previousPage);
}

} // namespace vellinor
