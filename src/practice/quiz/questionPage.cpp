/*
 * Builds the body, the options and the small buttons of one question, each placed from the end of
 * the one before. Later events change selection, recall or explanation, and updateOffers then
 * works out the middle buttons from these three, so it has to run after each such change. Answers
 * and grades go out through the kit, and their result is drawn by showReply.
 */
#include "practice/quiz/questionPage.h"

#include "core/run/explanation.h"
#include "practice/quiz/questionBody.h"

namespace vellinor {

QuestionPage::QuestionPage(Group& parent, const PageKit& quiz, const PageSource& source)
    : PageView(parent, quiz, source)
{
    const auto& body = emplace<QuestionBody>(quiz, source);
    misplacesSharedFigure = body.misplacesSharedFigure();
    // The options start no higher than 65 + 8 * k: a body that ends at 40 gives that value, one
    // that ends at 120 gives 120 + 8 * k.
    options = &emplace<OptionBlock>(quiz, source, std::max(body.end(), 65.0) + 8 * k,
                                    [this](const ChosenOptions& chosen) { select(chosen); });
    buttons = &emplace<SmallButtonRow>(quiz, source, options->end() + 7 * k);
    options->showAnswer();

    if (hasText(question().RR))
        add<Spacer>({.y = buttons->y() + 220 + 20 * k});
    if (hasText(question().RR) && source.isAnswered())
        showRecallAnswer();
    else
        updateOffers();
}

void QuestionPage::reportDataFaults() const
{
    if (misplacesSharedFigure)
        quiz.alertFault("QQ應為空格");
}

void QuestionPage::showReply()
{
    options->showAnswer();
    if (recall)
        recall->showGrade();
    select({});
}

void QuestionPage::select(const ChosenOptions& chosen)
{
    selection = chosen;
    updateOffers();
}

void QuestionPage::showRecallAnswer()
{
    // Set before openExplanation, which reads recall->end(). An explanation that was already open
    // stands right under the buttons, where the answer now goes, so it is built again below the
    // panel.
    recall = emplace<RecallPanel>(quiz, source, buttons->y() + smallButtonSize.height() / 2);
    if (explanation)
        openExplanation();
    updateOffers();
}

bool QuestionPage::offersExplanation() const
{
    // With neither R nor RR the explanation can be offered before an answer. Otherwise it waits
    // until the question is answered or the recall panel is open.
    const bool hasNothingToGiveAway = !hasText(question().R) && !hasText(question().RR);
    const bool isDue = source.isAnswered() || recall || hasNothingToGiveAway;
    return isDue && !explanation && quiz.figures.hasExplanation(question());
}

// It stands once, below all else.
void QuestionPage::openExplanation()
{
    explanation.remove();
    explanation = emplace<ExplanationPanel>(quiz, source, recall ? recall->end() : buttons->y() + 30 * k);
}

void QuestionPage::updateOffers()
{
    // This comes before the buttons are chosen: once explanation is set, offersExplanation is
    // false and its button is left out.
    if (offersExplanation() && source.explanationOpensByItself(quiz.look.isDesktop))
        openExplanation();
    buttons->showInMiddle(middleButtons());
}

std::vector<SmallButton> QuestionPage::middleButtons()
{
    if (!selection.empty())
        return {enterMutipleAnswerBtn()};

    std::vector<SmallButton> offers;
    if (hasText(question().RR) && !recall)
        offers.push_back({.label = "顯示答案", .onRelease = [this] { showRecallAnswer(); }});
    if (offersExplanation())
        addExplanationButton(offers);
    return offers;
}

SmallButton QuestionPage::prominentButton(const QString& label, Action onRelease) const
{
    return {.label = label,
            .size = 13,
            .labelColor = theme.ink(0.9),
            .pressedAlpha = 0.32,
            .alpha = 0.6,
            .onRelease = std::move(onRelease)};
}

SmallButton QuestionPage::enterMutipleAnswerBtn() const
{
    // The button holds a copy of the selection. select rebuilds the button at each change, so the
    // copy does not fall behind.
    return prominentButton("送出", [this, chosen = selection] { quiz.judgeAnswer(chosen); });
}

// A withheld one keeps the question's id out of sight like any other, but pushes no button aside.
void QuestionPage::addExplanationButton(std::vector<SmallButton>& offers)
{
    const auto open = [this] {
        if (isWebExplanation(question()))
            return;
        openExplanation();
        updateOffers();
    };
    if (!isExplanationWithheld(question()))
        offers.push_back(prominentButton("解析", open));
    else if (offers.empty())
        offers.push_back({.alpha = 0});
}

} // namespace vellinor
