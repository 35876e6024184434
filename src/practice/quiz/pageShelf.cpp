/*
 * Pages pass between the question area, the list of kept neighbours and the list that awaits
 * removal. takePageUp sorts the kept pages after the run has moved, putAway queues a page that
 * leaves the screen, and workOnce empties that queue before it builds one neighbour per call. A
 * kept page is used only while the page basis and text size stored beside it still match.
 */
#include "practice/quiz/pageShelf.h"

namespace vellinor {

PageShelf::PageShelf(QuizVisit& quiz, ScrollView& questionArea)
    : quiz(quiz), questionArea(questionArea), shelf(questionArea.add<Group>({.alpha = 0}))
{}

QuestionPage& PageShelf::takePageUp()
{
    const int up = quiz.run.position();
    QuestionPage* taken = nullptr;
    // The exchange empties pages first, so neighbours can be pushed back during the loop. With
    // position 5 up, page 5 is taken if it fits, 4 and 6 stay, and 3 is queued for removal, as is
    // a page 5 that no longer fits.
    for (const Kept& kept : std::exchange(pages, {})) {
        if (!kept.page)
            continue;
        const int position = kept.page->shownPosition();
        if (position == up && fits(kept)) {
            taken = kept.page.get();
            taken->moveInto(questionArea.content());
        } else if (std::abs(position - up) == 1) {
            pages.push_back(kept);
        } else {
            putAwayPages.push_back(kept.page);
        }
    }
    return taken ? *taken : questionArea.content().emplace<QuestionPage>(quiz, PageSource(quiz.run, up));
}

void PageShelf::putAway(QuestionPage& page)
{
    page.moveInto(shelf);
    putAwayPages.emplace_back(page);
}

bool PageShelf::workOnce()
{
    if (!putAwayPages.empty()) {
        for (const auto& page : std::exchange(putAwayPages, {}))
            page.remove();
        return true;
    }
    for (const int position : {quiz.run.position() + 1, quiz.run.position() - 1}) {
        if (position >= 1 && position <= quiz.run.count() && !isKept(position)) {
            build(position);
            return true;
        }
    }
    return false;
}

bool PageShelf::fits(const Kept& kept) const
{
    return kept.page && kept.textSize == quiz.textSize &&
           kept.basis == quiz.run.pageBasis(kept.page->shownPosition());
}

bool PageShelf::isKept(int position) const
{
    return std::ranges::any_of(pages, [&](const Kept& kept) {
        return kept.page && kept.page->shownPosition() == position && fits(kept);
    });
}

// It stands where it will stand if the question area keeps its place, so that it renders what will be seen.
void PageShelf::build(int position)
{
    // A neighbour that stopped fitting is still in the list until now; it goes before its
    // successor is added, so that a position has one page.
    std::erase_if(pages, [&](const Kept& kept) {
        const bool isStale = !kept.page || kept.page->shownPosition() == position;
        if (isStale)
            kept.page.remove();
        return isStale;
    });
    shelf.setY(questionArea.offset());
    auto& page = shelf.emplace<QuestionPage>(quiz, PageSource(quiz.run, position));
    page.renderAhead();
    pages.push_back({page, quiz.run.pageBasis(position), quiz.textSize});
}

} // namespace vellinor
