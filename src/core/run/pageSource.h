// The question at one position as its page sees it: what the page's basis holds, and nothing else of the
// run, so that a page drawn before its question is up can only draw that question.
#pragma once

#include "core/run/quizRun.h"

namespace vellinor {

class PageSource {
public:
    PageSource(const QuizRun& run, int position)
        : run(&run), at(position), drawn(run.questionAsDrawn(position))
    {}

    int position() const { return at; }
    const QuestionRecord& question() const { return drawn; }
    const OptionOrder& optionOrder() const { return run->optionOrder(at); }
    bool isEnglish() const { return run->isEnglish(at); }
    bool isAnswered() const { return run->isAnswered(at); }
    OptionMark markOf(int option) const { return run->markOf(at, option); }
    std::optional<RecallGrade> recallGrade() const { return run->recallGrade(at); }
    bool explanationOpensByItself(bool forAuthors) const
    {
        return run->explanationOpensByItself(at, forAuthors);
    }

private:
    const QuizRun* run;
    int at;
    QuestionRecord drawn;
};

} // namespace vellinor
