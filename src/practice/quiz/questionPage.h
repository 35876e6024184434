// All that the question area holds for one display of one question.
#pragma once

#include "practice/quiz/explanationPanel.h"
#include "practice/quiz/optionBlock.h"
#include "practice/quiz/recallPanel.h"
#include "practice/quiz/smallButtonRow.h"

namespace vellinor {

class QuestionPage : public PageView {
public:
    QuestionPage(Group& parent, const PageKit& quiz, const PageSource& source);

    int shownPosition() const { return source.position(); }

    // Tells the authors of what is wrong in the question's data. Once the page is up.
    void reportDataFaults() const;

    // The question has just been answered or graded.
    void showReply();

private:
    void select(const ChosenOptions& chosen);
    void showRecallAnswer();
    bool offersExplanation() const;
    void openExplanation();
    void updateOffers();
    std::vector<SmallButton> middleButtons();
    SmallButton prominentButton(const QString& label, Action onRelease) const;
    SmallButton enterMutipleAnswerBtn() const;
    void addExplanationButton(std::vector<SmallButton>& offers);

    bool misplacesSharedFigure = false;
    OptionBlock* options = nullptr;
    SmallButtonRow* buttons = nullptr;
    Handle<RecallPanel> recall;
    Handle<ExplanationPanel> explanation;
    ChosenOptions selection;
};

} // namespace vellinor
