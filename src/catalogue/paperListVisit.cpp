/*
 * Loads the papers of the current selection, clears what the last run left behind, and turns a
 * chosen row and filter into a question set for the quiz. Building that set uses up the list, so a
 * run ends the visit whether or not it finds questions. Confirmed resets and failed saves end it
 * too, through rebuild.
 */
#include "catalogue/paperListVisit.h"

#include "core/questions/lastChoice.h"
#include "core/questions/paperLoading.h"
#include "core/questions/setBuilder.h"
#include "lib/alert.h"
#include "lib/saving.h"

namespace vellinor {

PaperListVisit::PaperListVisit(App& app, Group& screen)
    : app(app), screen(screen), papers(loadPaperList({app.editionFiles, app.edition, app.settings, app.tables,
                                                      app.isDesktop(), &app.paperShelf},
                                                     app.selection))
{
    app.selection.cccVersion = papers.cccVersion;
    app.run.quizArray.clear();
    app.run.gameoverStarCount.reset();
    app.run.gameoverStarCountAll.reset();
    watchSaves(app, screen, [this](bool isSaved) {
        if (!isSaved)
            rebuild();
    });
}

void PaperListVisit::releaseSoon()
{
    screen.after(100ms, [this] { paperListBusy = false; });
}

// The row is saved with the run that it starts, once the quiz is on the screen.
void PaperListVisit::startRun(int row, const QuizFilter& filter)
{
    holdLastRow(app.tables, app.selection, row);
    playRow(row, filter);
}

void PaperListVisit::playRow(int row, const QuizFilter& filter)
{
    // Moves the list out and leaves an empty one, so rows and panels cannot read it from here on.
    // That is why the branch without questions rebuilds the screen instead of just returning to
    // it.
    QuizSet set = buildQuizSet(std::exchange(papers, {}), row, filter,
                               {app.editionFiles, app.settings, app.tables, app.corrections, app.random});
    if (set.quizArray.empty()) {
        showNotice(app, "沒有題目可以測驗", "YES");
        rebuild();
        return;
    }
    app.selection.select2 = set.label;
    app.run.quizArray = std::move(set.quizArray);
    app.run.gameoverStarCount = set.stars.starCount;
    app.run.gameoverStarCountAll = set.stars.allStarCount;
    app.run.continueQuizMode = false;
    app.goTo(scene::quiz);
    // An opening whose step fails leaves the list.
    goToIfNotSaved(app, scene::level1);
}

void PaperListVisit::confirmReset(int row, const QString& marksFile)
{
    askNatively(app, "提示", "是否要重置紀錄?", screen, [=, this] {
        resetMarks(app.tables, marksFile, papers.keysOf(row));
        // Makes this row the last choice, which the rebuilt list highlights.
        holdLastRow(app.tables, app.selection, row);
        rebuild();
    });
}

} // namespace vellinor
