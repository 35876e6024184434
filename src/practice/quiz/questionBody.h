// What stands above the options: the case text, the question text and their figures.
#pragma once

#include "practice/quiz/quizColumn.h"

namespace vellinor {

class QuestionBody : public QuizColumn {
public:
    QuestionBody(Group& parent, App& app, QuizVisit& quiz);

private:
    void layOutChinese(bool figureFollows);
    void layOutEnglish();
    Text& addParagraph(const QString& text);
};

} // namespace vellinor
