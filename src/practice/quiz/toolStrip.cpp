/*
 * Builds the band and its buttons once, in the constructor, and rebuilds the marks of the current
 * question whenever showMarks runs. Jumps and changes of text size both end in quiz.showQuestion,
 * which QuizScreen binds to its own method of that name. That method moves the run, redraws the
 * page and calls showMarks here, so the buttons do no redrawing of their own.
 */
#include "practice/quiz/toolStrip.h"

#include "core/run/quizTexts.h"
#include "core/store/preferences.h"
#include "lib/alert.h"
#include "lib/saving.h"
#include "practice/quiz/noteEditor.h"

namespace vellinor {
namespace {

constexpr double iconY = 0.3;

} // namespace

ToolStrip::ToolStrip(Group& parent, App& app, QuizVisit& quiz, ScrollView& questionArea)
    : QuizView(parent, app, quiz), questionArea(questionArea)
{
    // The strip's origin is its centre line, so half its height below the bar puts the band's top
    // edge on the bar's bottom.
    setY(geometry.barBottom() + toolStripHeight * k / 2);
    addBand();
    addJumpButton(141, -jumpDistance);
    addJumpButton(169, jumpDistance);
    addTextSizeButton(202, 1);
    addTextSizeButton(230, -1);
    marks = &add<Group>();
}

void ToolStrip::showMarks(StarRow::Entrance entrance)
{
    // The marks have a group of their own, so that clearing it leaves the band and the buttons
    // standing.
    marks->clear();
    marks->emplace<StarRow>(app, question().N, entrance);
    noteIcon = marks->emplace<NoteIcon>(app, question().N, [this] { addNotebook(); });
    savePastExam::addBtn(app, question().N, *marks);
}

void ToolStrip::addBand()
{
    const auto& band = add<Rect>({.x = centreX,
                                  .width = contentWidth,
                                  .height = toolStripHeight * k,
                                  .fill = theme.pick(theme.accent(0.15), nightBar)});
    if (!theme.isDark())
        return;
    for (const double y : {band.top(), band.bottom()})
        add<Line>({.from = {0, y}, .to = {contentWidth, y}, .color = grey(0.5, 0.3), .width = 0.5});
}

void ToolStrip::addJumpButton(double x, int step)
{
    addIconButton(x, {.name = theme.pick("images/last1.png", "images/last.png"), .mirrored = step < 0},
                  [this, step] { quiz.showQuestion(step); });
}

void ToolStrip::addTextSizeButton(double x, int direction)
{
    const auto changeSize = [this, direction] {
        // The new size is shown at once, before the outcome of the save is known. If the save
        // fails, the size is read from the settings again and the question redrawn with it.
        saveQuizLabelSize(app.settings, steppedTextSize(quiz.textSize, direction));
        showStoredTextSize();
        afterThisStep(app, *this, [this](bool isSaved) {
            if (!isSaved)
                showStoredTextSize();
        });
    };
    Button& button = addIconButton(
        x, {.name = direction > 0 ? "images/fontSize2.png" : "images/fontSize1.png"}, changeSize);
    if (!theme.isDark())
        button.add<Circle>({.y = iconY, .diameter = 14, .fill = white}).toBack();
}

void ToolStrip::showStoredTextSize()
{
    quiz.textSize = quizLabelSize(app.settings);
    quiz.showQuestion(0);
}

Button& ToolStrip::addIconButton(double x, Image::Options icon, Action onRelease)
{
    auto& button = add<Button>({.x = x,
                                .width = 30,
                                .height = 1.3 * toolStripHeight * k,
                                .pressedFill = theme.accent(0.3),
                                .alpha = 0.5,
                                .onRelease = std::move(onRelease)});
    button.handDragsTo(questionArea);
    icon.y = iconY;
    icon.width = 15;
    icon.height = 15 * k;
    button.add<Image>(icon);
    return button;
}

void ToolStrip::addNotebook()
{
    // While notebookGroup is set, QuizScreen::pressArrow ignores the left and right keys, so they
    // don't turn the page under an open note.
    app.overlays.notebookGroup = quiz.screen.emplace<NoteEditor>(app, question().N, noteIcon);
}

} // namespace vellinor
