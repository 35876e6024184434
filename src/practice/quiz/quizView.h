// What the views of the quiz screen have in common.
#pragma once

#include "core/run/figures.h"
#include "core/run/quizRun.h"
#include "lib/screen.h"

namespace vellinor {

// One visit to the quiz screen: what its views read, and what they can ask of it.
struct QuizVisit {
    QuizRun run;
    FigureFinder figures;
    double textSize;
    Group& screen; // where dialogs and overlays go

    // Draws the question that far away; 0 draws the same one anew. It removes the views of the old one.
    std::function<void(int step)> showQuestion;

    // May move on by itself, so the caller does nothing afterwards.
    std::function<void(const ChosenOptions&)> judgeAnswer;

    std::function<void(RecallGrade)> gradeRecall;
};

class QuizView : public View {
public:
    QuizView(Group& parent, App& app, QuizVisit& quiz) : View(parent, app), quiz(quiz), run(quiz.run) {}

protected:
    const QuestionRecord& question() const { return run.question(); }

    QuizVisit& quiz;
    QuizRun& run;
};

// A part of the page of the question at one position, which it draws whether that question is up or not.
class PageView : public QuizView {
public:
    PageView(Group& parent, App& app, QuizVisit& quiz, int position)
        : QuizView(parent, app, quiz), position(position)
    {}

protected:
    const QuestionRecord& question() const { return run.question(position); }

    const int position;
};

} // namespace vellinor
