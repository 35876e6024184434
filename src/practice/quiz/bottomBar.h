// "上一題", "結束測驗" and "下一題", and on the desktop the two jumps beside them.
#pragma once

#include "practice/quiz/quizView.h"

namespace vellinor {

class BottomBar : public QuizView {
public:
    struct Actions {
        std::function<void(int step)> turnPage;
        Action endRun;
    };

    BottomBar(Group& parent, App& app, QuizVisit& quiz, const Actions& actions);

    static double topEdge(const App& app);

    // Dims the button that has nowhere to go.
    void refreshNavButtons();

private:
    Button& addButton(const QString& label, int column, const QColor& fill, Action action);
    void addJumpButton(const QString& label, double x, int step);
    void dim(Button& button, bool isDimmed) const;

    Button* previous = nullptr;
    Button* next = nullptr;
};

} // namespace vellinor
