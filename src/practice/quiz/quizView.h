// What the views of the quiz screen have in common.
#pragma once

#include "core/run/figures.h"
#include "core/run/pageSource.h"
#include "lib/screen.h"

namespace vellinor {

// What every page of a visit is drawn with, beside its question, and what a page can ask of the screen.
struct PageKit {
    FigureFinder figures;
    double textSize;
    Group& screen; // where dialogs and overlays go

    // Draws the question that far away; 0 draws the same one anew. It removes the views of the old one.
    std::function<void(int step)> showQuestion;

    // May move on by itself, so the caller does nothing afterwards.
    std::function<void(const ChosenOptions&)> judgeAnswer;

    std::function<void(RecallGrade)> gradeRecall;

    // These concern the question at that position. The text to show, if the question has one.
    std::function<OptionalText(int at)> openExplanation;
    std::function<void(int at)> editExplanation;

    // "查詢問題", which searches for the question that is up when the choice is made.
    Action offerSearch;
};

// One visit to the quiz screen: what its views read, and what they can ask of it.
struct QuizVisit : PageKit {
    QuizRun run;
};

// A view of the screen around the pages, which concerns the question that is up.
class QuizView : public View {
public:
    QuizView(Group& parent, App& app, QuizVisit& quiz) : View(parent, app), quiz(quiz), run(quiz.run) {}

protected:
    const QuestionRecord& question() const { return run.question(run.position()); }

    QuizVisit& quiz;
    QuizRun& run;
};

// A part of the page of the question at one position, which it draws whether that question is up or not,
// from that question alone.
class PageView : public View {
public:
    PageView(Group& parent, App& app, PageKit& quiz, const PageSource& source)
        : View(parent, app), quiz(quiz), source(source)
    {}

protected:
    const QuestionRecord& question() const { return source.question(); }

    PageKit& quiz;
    const PageSource source;
};

} // namespace vellinor
