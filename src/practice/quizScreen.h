// The quiz: one question of the run at a time, between the tool strip and the bottom bar.
#pragma once

#include "practice/quiz/bottomBar.h"
#include "practice/quiz/pageShelf.h"
#include "practice/quiz/quizHeader.h"
#include "practice/quiz/toolStrip.h"

namespace vellinor {

// Owns the visit to one run and the views that show it. build must have succeeded before the other
// methods are used, since they follow the pointers and optionals below without checking them.
class QuizScreen : public Screen {
public:
    using Screen::Screen;
    void build() override;

private:
    bool openRun();
    int startPosition() const;
    void addQuestionArea();

    void showQuestion(int step);
    void drawQuestion(int from);
    void prepareNeighbours(milliseconds wait);
    void turnPage(int step);
    void judgeAnswer(const ChosenOptions& chosen);
    void gradeRecall(RecallGrade grade);
    void editExplanation(int at);
    void showReply(bool isRight);
    void settle(bool isSaved);

    void watchForSwipe(const Touch& touch);
    void pressArrow(Key key);
    bool canMoveBy(int step) const;
    void askToEnd(SceneId destination);
    void leave();

    // Empty until openRun succeeds. It is declared before the shelf, which is built from it, and
    // so is destroyed after it.
    std::optional<QuizVisit> quiz;
    QuizHeader* header = nullptr;
    ScrollView* questionArea = nullptr;
    Handle<QuestionPage> page;
    std::optional<PageShelf> neighbours;
    // The pending piece of page preparation, kept so that a new draw can cancel it.
    TimerId preparing = TimerId::none;
    ToolStrip* strip = nullptr;
    BottomBar* bottomBar = nullptr;
    // Start of the current touch, on the clock that counts from launch.
    milliseconds beganTime = 0ms;
};

} // namespace vellinor
