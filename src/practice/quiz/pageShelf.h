// The pages of the questions on either side of the one that is up, built and rendered while the app has
// nothing else to do, so that moving to one of them only puts it in place and paints it. A page is taken
// only while it fits what it was drawn from; otherwise the question's page is built as it is shown.
#pragma once

#include "platform/widgets/scrollView.h"
#include "practice/quiz/questionPage.h"
#include "practice/quiz/quizView.h"

namespace vellinor {

class PageShelf {
public:
    PageShelf(QuizVisit& quiz, ScrollView& questionArea);

    // The page of the question that is up, in the question area. The shelf keeps only its neighbours.
    QuestionPage& takePageUp();

    // Takes the page off the screen at once. It is removed when the shelf has time.
    void putAway(QuestionPage& page);

    // Does one piece of the shelf's work: removing what it put away, or building a missing neighbour.
    // False when there was nothing to do.
    bool workOnce();

private:
    struct Kept {
        Handle<QuestionPage> page;
        PageBasis basis;
        double textSize;
    };

    bool fits(const Kept& kept) const;
    bool isKept(int position) const;
    void build(int position);

    QuizVisit& quiz;
    ScrollView& questionArea;
    Group& shelf;
    std::vector<Kept> pages;
    std::vector<Handle<QuestionPage>> putAwayPages;
};

} // namespace vellinor
