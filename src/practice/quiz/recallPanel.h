// The written answer of a question, and under it the buttons by which the users grade themselves.
#pragma once

#include "practice/quiz/quizColumn.h"

namespace vellinor {

class RecallPanel : public QuizColumn {
public:
    RecallPanel(Group& parent, App& app, QuizVisit& quiz, double top);

    void showGrade();

private:
    double addFramedAnswer();
    void addGradeButton(const QString& label, double x, RecallGrade grade);

    Group* grading = nullptr;
};

} // namespace vellinor
