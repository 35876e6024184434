// The written answer of a question, and under it the buttons by which the users grade themselves.
#pragma once

#include "practice/quiz/quizColumn.h"

namespace vellinor {

class RecallPanel : public QuizColumn {
public:
    RecallPanel(Group& parent, const PageKit& quiz, const PageSource& source, double top);

    // The grade has just been given.
    void showGrade();

private:
    enum class Moment { onDisplay, justGraded };

    double addFramedAnswer();
    void addGradeButtons(Moment moment);
    void addGradeButton(const QString& label, double x, RecallGrade grade, Moment moment);

    Group* grading = nullptr;
};

} // namespace vellinor
