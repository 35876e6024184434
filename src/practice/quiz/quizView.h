// What the views of the quiz screen have in common.
#pragma once

#include "lib/screen.h"
#include "practice/quiz/pageView.h"

namespace vellinor {

// One visit to the quiz screen: what its views read, and what they can ask of it.
struct QuizVisit : PageKit {
    Group& screen; // where dialogs and overlays go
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

} // namespace vellinor
