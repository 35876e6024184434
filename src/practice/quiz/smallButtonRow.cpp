#include "practice/quiz/smallButtonRow.h"

#include "core/run/questionText.h"

namespace vellinor {

Button& addSmallButton(const App& app, Group& group, const SmallButton& button)
{
    return group.add<Button>({.label = button.label,
                              .x = button.x,
                              .y = button.y,
                              .width = smallButtonSize.width(),
                              .height = smallButtonSize.height(),
                              .pressedFill = app.theme.accent(button.pressedAlpha),
                              .size = button.size,
                              .font = Font::bold,
                              .labelColor = button.labelColor,
                              .alpha = button.alpha,
                              .onRelease = button.onRelease});
}

SmallButtonRow::SmallButtonRow(Group& parent, App& app, QuizVisit& quiz, double top)
    : QuizView(parent, app, quiz), middle(&add<Group>())
{
    setY(top + smallButtonSize.height() / 2);
    add<Spacer>({.y = 144 + 6.5 * k});
    middle->toFront();
}

void SmallButtonRow::showInMiddle(std::vector<SmallButton> buttons)
{
    middle->clear();
    if (buttons.empty())
        addQuestionId();
    double x = centreX - smallButtonSize.width() * static_cast<double>(std::ssize(buttons) - 1) / 2;
    for (SmallButton& button : buttons) {
        button.x = std::exchange(x, x + smallButtonSize.width());
        addSmallButton(app, *middle, button);
    }
}

void SmallButtonRow::addQuestionId()
{
    if (app.edition.facebookGroup.isEmpty() && !app.isDesktop())
        return;
    middle->add<Text>({.text = questionIdText(question(), app.selection),
                       .x = centreX,
                       .size = 9,
                       .color = grey(0.5),
                       .alpha = 0.5});
}

} // namespace vellinor
