/*
 * Lays out the parts from the top down by advancing the inherited cursor, which each step reads
 * and leaves below what it drew. The constructor picks the Chinese or the English layout and then
 * places the figure that follows the text, so end() already counts that figure.
 */
#include "practice/quiz/questionBody.h"

#include "core/run/quizTexts.h"

namespace vellinor {

QuestionBody::QuestionBody(Group& parent, const PageKit& quiz, const PageSource& source)
    : QuizColumn(parent, quiz, source, 0)
{
    // Looked up before the layout, because the Chinese text closes with a different gap when a
    // figure follows.
    const auto figure = quiz.figures.afterText(question().N);
    if (source.isEnglish())
        layOutEnglish();
    else
        layOutChinese(figure.has_value());
    placeFigure(figure);
}

void QuestionBody::layOutChinese(bool figureFollows)
{
    if (hasCaseText(question()))
        cursor = addParagraph(*question().QQ).bottom() + 12 * k;
    else if (isBlanks(question().QQ, 1, 4))
        cursor = 10 * k;
    placeFigure(quiz.figures.beforeText(question().N));

    const QString text = chineseQuestionText(question());
    if (isBlanks(text, 0, 2))
        return;
    // The options move up to a text of several paragraphs; a figure would then cover its last line.
    const bool endsTightly = question().Q->contains('\n') && !figureFollows;
    cursor = addParagraph(text).bottom() + (endsTightly ? -4 : 8) * k;
}

void QuestionBody::layOutEnglish()
{
    const OptionalText& caseText = question().QQ;
    if (isBlanks(caseText, 1, 2))
        cursor = 10 * k;
    else if (hasText(caseText))
        cursor = showBtnWords2(*caseText, 8, 14 * k, 310) + 18 * k;

    const auto figure = quiz.figures.beforeText(question().N);
    placeFigure(figure);
    hasMisplacedFigure = quiz.look.isDesktop && figure && figure->isShared && caseText == QString();

    // showBtnWords2 works with the centre lines of rows: 25 * k leads down to the first one, and
    // 18 * k leads from the last one to where the next part begins.
    cursor = showBtnWords2(englishQuestionText(question()), 10, cursor + 25 * k, 308) + 18 * k;
}

Text& QuestionBody::addParagraph(const QString& text)
{
    return add<Text>({.text = text,
                      .x = 10,
                      .y = cursor + 12 * k,
                      .anchor = anchor::topLeft,
                      .wrapWidth = 302,
                      .size = 0.95 * quiz.textSize,
                      .color = theme.ink(0.9, 0.96)});
}

} // namespace vellinor
