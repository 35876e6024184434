/*
 * Puts the title and a counter such as 3/20 in the top bar. The counter starts with the run's last
 * position, its longest text, so that the title is fitted just once; showPosition then has to be
 * called for the real position and after each move.
 */
#include "practice/quiz/quizHeader.h"

#include "core/run/quizTexts.h"
#include "lib/topBar.h"

namespace vellinor {
namespace {

// It shrinks, and once it is small it breaks into two lines.
void fitTitle(Text& title, double width)
{
    // A title of size 14 is down to 7.5 at pass 13. If that is still too wide, its first blank
    // becomes a line break and the size returns to 8.5.
    for (int pass = 1; pass <= 20 && title.width() > width; ++pass) {
        title.setFontSize(title.size() - 0.5);
        const qsizetype blank = title.text().indexOf(' ');
        if (pass >= 13 && title.width() > width && blank >= 0) {
            title.setText(QString(title.text()).replace(blank, 1, '\n'));
            title.setFontSize(title.size() + 1);
        }
    }
}

} // namespace

QuizHeader::QuizHeader(Group& parent, App& app, QuizVisit& quiz) : QuizView(parent, app, quiz)
{
    addTopBar(app, {}, centreX, *this);
    counter = &addBarCounter(app, counterText(run.count()), *this);
    auto& title = add<Text>({.text = runTitle(app.selection, app.run.quizArray, app.isDesktop()),
                             .x = centreX,
                             .y = geometry.barMiddle(),
                             .align = Text::Align::centre,
                             .size = 14});
    // The title is centred, so the room counts twice: with centreX 160 and the counter at 270 it
    // is 2 * 106 = 212.
    const double roomBesideLongestCounter = 2 * (counter->left() - 4 - centreX);
    fitTitle(title, std::min(230.0, roomBesideLongestCounter));
}

void QuizHeader::showPosition()
{
    counter->setText(counterText(run.position()));
}

QString QuizHeader::counterText(int position) const
{
    return QString("%1/%2").arg(position).arg(run.count());
}

} // namespace vellinor
