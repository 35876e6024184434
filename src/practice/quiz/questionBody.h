// What stands above the options: the case text, the question text and their figures.
#pragma once

#include "practice/quiz/quizColumn.h"

namespace vellinor {

class QuestionBody : public QuizColumn {
public:
    QuestionBody(Group& parent, const PageKit& quiz, const PageSource& source);

    // On the desktop: the shared figure of an English question stands where its case text should be blanks.
    bool misplacesSharedFigure() const { return hasMisplacedFigure; }

private:
    void layOutChinese(bool figureFollows);
    void layOutEnglish();
    Text& addParagraph(const QString& text);

    bool hasMisplacedFigure = false;
};

} // namespace vellinor
