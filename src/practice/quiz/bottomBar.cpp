/*
 * Builds the row of pill buttons at the foot of a quiz and sends their taps on. Paging and ending
 * go out through the callbacks in Actions, while the desktop jumps call the quiz directly. The
 * constructor leaves both paging buttons undimmed, so refreshNavButtons has to run once the
 * position in the run is known, and again whenever it changes.
 */
#include "practice/quiz/bottomBar.h"

#include "lib/btn.h"
#include "practice/quiz/toolStrip.h"

namespace vellinor {
namespace {

// True while a form page stands at x 500 or less. A page at 160 holds the buttons back; one at
// 600, or no page, does not.
bool isCoveredByPage(const App& app)
{
    const auto& page = app.overlays.formGroup;
    return page && page->x() <= 500;
}

} // namespace

BottomBar::BottomBar(Group& parent, App& app, QuizVisit& quiz, const Actions& actions)
    : QuizView(parent, app, quiz)
{
    setY(topEdge(app));
    const QColor fill = theme.pick(theme.accent(0.85), theme.bar(1.1));
    previous = &addButton("上一題", -1, fill, std::bind_front(actions.turnPage, -1));
    next = &addButton("下一題", 1, fill, std::bind_front(actions.turnPage, 1));
    Button& end = addButton("結束測驗", 0, grey(theme.pick(219 / 255.0, 0.2)), actions.endRun);
    end.label().setColor(grey(theme.pick(0.5, 0.75)));
    if (app.isDesktop()) {
        addJumpButton("-20", 28, -jumpDistance);
        addJumpButton("+20", 292, jumpDistance);
    }
}

// Static, so that a layout can ask for the edge without a bar. With a safe bottom of 480 and an
// aspect factor of 1 it gives 440 on Android and 441 elsewhere.
double BottomBar::topEdge(const App& app)
{
    const double height = app.platform.device.isAndroid() ? 40 : 39;
    return app.geometry.safeBottom() - height * app.platform.display.aspectFactor();
}

void BottomBar::refreshNavButtons()
{
    // Only the alphas change; a dimmed button still runs its action.
    dim(*previous, run.isFirst());
    dim(*next, run.isLast());
}

// `column` counts from the centre: -1 is one step to the left, 0 the middle, 1 one step to the
// right.
Button& BottomBar::addButton(const QString& label, int column, const QColor& fill, Action action)
{
    return addPillButton(*this, {.label = label,
                                 .x = centreX + column * (app.isDesktop() ? 72.73 : 106.67),
                                 .y = 17 * k,
                                 .width = app.isDesktop() ? 69.57 : 93.78,
                                 .height = 36 * k,
                                 .fill = fill,
                                 .pressedAlpha = 0.5,
                                 .onRelease = [this, action = std::move(action)] {
                                     // Tested at the release, not when the button is built, since
                                     // a page can open in between.
                                     if (!isCoveredByPage(app))
                                         action();
                                 }});
}

void BottomBar::addJumpButton(const QString& label, double x, int step)
{
    Button& button = addPillButton(*this, {.label = label,
                                           .x = x,
                                           .y = 16.5 * k,
                                           .width = 39.67,
                                           .height = 35 * k,
                                           .fill = theme.accent(0.9),
                                           .size = 0.9 * quiz.textSize,
                                           .font = Font::regular,
                                           .onRelease = [this, step] { quiz.showQuestion(step); }});
    button.label().shrinkToFit({.width = 34});
}

void BottomBar::dim(Button& button, bool isDimmed) const
{
    button.face().setAlpha(isDimmed ? theme.pick(0.4, 0.2) : theme.pick(1.0, 0.7));
    button.label().setAlpha(isDimmed ? theme.pick(0.85, 0.35) : 1);
}

} // namespace vellinor
