// The top bar of the quiz, with the title of the run and the position in it.
#pragma once

#include "practice/quiz/quizView.h"

namespace vellinor {

class QuizHeader : public QuizView {
public:
    QuizHeader(Group& parent, App& app, QuizVisit& quiz);

    void showPosition();

private:
    QString counterText(int position) const;

    Text* counter = nullptr;
};

} // namespace vellinor
