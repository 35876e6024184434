/*
 * Lays out a row whose outer buttons are settled in the constructor, while its middle is replaced
 * on demand. The outer ones are children of the row and the others of the middle group, so
 * showInMiddle can clear that group and leave the rest alone. addSmallButton makes them all and
 * serves the recall panel too.
 */
#include "practice/quiz/smallButtonRow.h"

#include "core/run/quizTexts.h"

namespace vellinor {

Button& addSmallButton(const Theme& theme, Group& group, const SmallButton& button)
{
    return group.add<Button>({.label = button.label,
                              .x = button.x,
                              .y = button.y,
                              .width = smallButtonSize.width(),
                              .height = smallButtonSize.height(),
                              .pressedFill = theme.accent(button.pressedAlpha),
                              .size = button.size,
                              .font = Font::bold,
                              .labelColor = button.labelColor,
                              .alpha = button.alpha,
                              .onRelease = button.onRelease});
}

SmallButtonRow::SmallButtonRow(Group& parent, const PageKit& quiz, const PageSource& source, double top)
    : PageView(parent, quiz, source), middle(&add<Group>())
{
    // The row's y lies half a button below top. QuestionPage counts on this when it adds half a
    // button's height to y() to get below the row.
    setY(top + smallButtonSize.height() / 2);
    add<Spacer>({.y = 144 + 6.5 * k});
    if (canSearchFor(question(), quiz.look.hasUsersGroup))
        addSearchButton();
    // The desktop has the authors' buttons in place of the report button, which is also left out
    // for bankCategory.
    if (quiz.look.isDesktop)
        addAuthorsButtons();
    else if (quiz.look.selection.select0 != bankCategory)
        addReportButton();
    // The middle group was added first, so the outer buttons would otherwise lie over it.
    middle->toFront();
}

void SmallButtonRow::showInMiddle(std::vector<SmallButton> buttons)
{
    middle->clear();
    // The id fills the middle only when no button does; even one with no label keeps it away.
    if (buttons.empty())
        addQuestionId();
    // Centres the buttons as a block: one stands at centreX, two stand half a width to either
    // side. The count is signed, so an empty list gives -1 instead of wrapping round.
    double x = centreX - smallButtonSize.width() * static_cast<double>(std::ssize(buttons) - 1) / 2;
    for (SmallButton& button : buttons) {
        // Hands the button the current x and moves x on by one width.
        button.x = std::exchange(x, x + smallButtonSize.width());
        addSmallButton(theme, *middle, button);
    }
}

void SmallButtonRow::addSearchButton()
{
    addSmallButton(theme, *this, {.label = "查詢問題", .x = 40, .onRelease = quiz.offerSearch});
}

void SmallButtonRow::addReportButton()
{
    const auto report = [this] { quiz.reportQuestion(question().N); };
    addSmallButton(theme, *this, {.label = "問題回報", .x = 280, .onRelease = report});
}

void SmallButtonRow::addAuthorsButtons()
{
    const auto search = [this] { quiz.searchWholeQuestion(question()); };
    // Names this page's own position, not the run's, since a page can be built while another
    // question is up.
    const auto edit = [this] { quiz.editExplanation(source.position()); };
    addSmallButton(theme, *this, {.pressedAlpha = 0.15, .alpha = 1, .onRelease = search});
    addSmallButton(theme, *this,
                   {.label = "增加解析",
                    .x = 280,
                    .labelColor = theme.ink(0.9),
                    .pressedAlpha = 0.32,
                    .alpha = 0.25,
                    .onRelease = edit});
}

void SmallButtonRow::addQuestionId()
{
    // Without a users' group, and off the desktop, the middle stays empty.
    if (!quiz.look.hasUsersGroup && !quiz.look.isDesktop)
        return;
    middle->add<Text>({.text = questionIdText(question(), quiz.look.selection),
                       .x = centreX,
                       .size = 9,
                       .color = grey(0.5),
                       .alpha = 0.5});
}

} // namespace vellinor
