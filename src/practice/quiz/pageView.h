// What the parts of a page are drawn from and what they may ask for. Nothing here reaches the app: a part
// reads its question through its PageSource and the rest through a const PageKit, and starts everything
// else through the kit's actions, which the quiz screen carries out.
#pragma once

#include "core/base/sharedState.h"
#include "core/run/figures.h"
#include "core/run/pageSource.h"
#include "lib/theme.h"
#include "platform/widgets/button.h"

namespace vellinor {

// What of the app a page shows beside its question, read-only.
struct PageLook {
    const Theme& theme;
    bool isDesktop = false;
    bool hasUsersGroup = false; // the edition names a group where users ask about questions
    const Selection& selection; // the category and the version of the data that are in play
};

// What every page of a visit is drawn with, beside its question, and what a page can ask of the screen.
struct PageKit {
    FigureFinder figures;
    double textSize;
    PageLook look;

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

    // The authors' search for the case text, the question and the options together.
    std::function<void(const QuestionRecord&)> searchWholeQuestion;

    // The pages that open over the quiz: the word look-up, a figure at full size, the report form.
    std::function<void(const QString& word)> lookUpWord;
    std::function<void(const QString& path)> enlargeFigure;
    std::function<void(const QuestionKey&)> reportQuestion;

    // Tells the authors of a fault in the question's data.
    std::function<void(const QString& message)> alertFault;
};

// A part of the page of the question at one position, which it draws whether that question is up or not,
// from that question alone.
class PageView : public Group {
public:
    PageView(Group& parent, const PageKit& quiz, const PageSource& source)
        : Group(parent), quiz(quiz), theme(quiz.look.theme), source(source)
    {}

protected:
    const QuestionRecord& question() const { return source.question(); }

    const PageKit& quiz;
    const Theme& theme;
    const PageSource source;
};

} // namespace vellinor
