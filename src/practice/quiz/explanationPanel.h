// An opened explanation: its figure, then its text.
#pragma once

#include "practice/quiz/quizColumn.h"

namespace vellinor {

class ExplanationPanel : public QuizColumn {
public:
    ExplanationPanel(Group& parent, const PageKit& quiz, const PageSource& source, double top);

private:
    void addParagraph(Text::Options look);
};

} // namespace vellinor
