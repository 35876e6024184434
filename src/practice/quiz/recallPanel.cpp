/*
 * Draws the answer once, framed or as tappable words, and keeps the grade buttons in a group of
 * their own, so that showGrade can rebuild them without touching the answer. A tap goes out
 * through gradeRecall; what the buttons then show is read back from the page source.
 */
#include "practice/quiz/recallPanel.h"

#include "practice/quiz/smallButtonRow.h"

namespace vellinor {

// parent.k is used because this object's own k does not exist until its base is constructed.
RecallPanel::RecallPanel(Group& parent, const PageKit& quiz, const PageSource& source, double top)
    : QuizColumn(parent, quiz, source, top + 23 * parent.k)
{
    // RR is read without a test here and in addFramedAnswer; QuestionPage creates the panel only
    // for a question that has it.
    const double bottom =
        source.isEnglish() ? showBtnWords2(*question().RR, 8, cursor, 310) : addFramedAnswer();
    grading = &add<Group>({.y = bottom + 40 * k});
    addGradeButtons(Moment::onDisplay);
    cursor = bottom + 80 * k;
    add<Spacer>({.y = cursor});
}

void RecallPanel::showGrade()
{
    grading->clear();
    // QuestionPage calls this after a reply whenever the panel is open, so there may be no grade;
    // the buttons then return in their ordinary look.
    addGradeButtons(source.recallGrade() ? Moment::justGraded : Moment::onDisplay);
}

void RecallPanel::addGradeButtons(Moment moment)
{
    if (!isRecallQuestion(question()))
        return;
    addGradeButton("記得", 60, RecallGrade::remembered, moment);
    addGradeButton("不記得", 260, RecallGrade::forgotten, moment);
}

double RecallPanel::addFramedAnswer()
{
    const auto& answer = add<Text>({.text = *question().RR,
                                    .x = centreX,
                                    .y = cursor,
                                    .anchor = anchor::top,
                                    .wrapWidth = 270,
                                    .size = 0.8 * quiz.textSize,
                                    .color = theme.ink(0.93, 0.8)});
    // The frame reaches 15 * k beyond the text above and below. The returned bottom is that of the
    // text, so the buttons, 40 * k further down, are 25 * k from the frame.
    add<Rect>({.x = centreX,
               .y = answer.bounds().center().y(),
               .width = 300,
               .height = answer.height() + 30 * k,
               .cornerRadius = 6,
               .stroke = grey(0.5, 0.5),
               .strokeWidth = 1.5});
    return answer.bottom();
}

void RecallPanel::addGradeButton(const QString& label, double x, RecallGrade grade, Moment moment)
{
    const auto give = [this, grade] { quiz.gradeRecall(grade); };
    auto& button = addSmallButton(theme, *grading, {.label = label, .x = x, .onRelease = give});
    button.setEnabled(!source.isAnswered());
    // The given grade is highlighted at either moment. The other button is dimmed only just after
    // grading and has its usual alpha when the page is shown later.
    if (source.recallGrade() == grade) {
        button.setAlpha(1);
        button
            .add<Rect>({.width = smallButtonSize.width(),
                        .height = smallButtonSize.height() * k,
                        .cornerRadius = 6,
                        .fill = theme.accent(0.15),
                        .stroke = grey(0.5, moment == Moment::justGraded ? 0.25 : 0.5)})
            .toBack();
    } else if (moment == Moment::justGraded) {
        button.setAlpha(0.15);
    }
}

} // namespace vellinor
