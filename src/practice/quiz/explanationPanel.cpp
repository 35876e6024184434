/*
 * Stacks an opened explanation from the top down, with `cursor` as the running height: each
 * paragraph is placed at it and moves it on, so the order of the calls is the order on the page.
 */
#include "practice/quiz/explanationPanel.h"

namespace vellinor {

ExplanationPanel::ExplanationPanel(Group& parent, const PageKit& quiz, const PageSource& source, double top)
    : QuizColumn(parent, quiz, source, top)
{
    placeFigure(quiz.figures.inExplanation(question().N), FigureAlign::left);
    if (const OptionalText text = quiz.openExplanation(source.position())) {
        const double size = 0.8 * quiz.textSize;
        addParagraph({.text = *text, .wrapWidth = 300, .size = size, .alpha = 0.9});
        if (quiz.look.isDesktop && hasText(question().From))
            addParagraph({.text = *question().From, .size = 0.6 * size, .alpha = 0.3});
    }
    add<Spacer>({.y = cursor + 164});
}

void ExplanationPanel::addParagraph(Text::Options look)
{
    look.x = centreX;
    look.y = cursor + k;
    look.anchor = anchor::top;
    look.color = theme.ink(0.93);
    // The 23 * k counts from the old cursor. As the text itself began k below that, the next
    // paragraph starts 23 * k under its foot.
    cursor += add<Text>(look).height() + 23 * k;
}

} // namespace vellinor
