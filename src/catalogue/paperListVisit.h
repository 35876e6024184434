// One visit to the paper list: what its rows and panels share, and the ways in which they end it.
#pragma once

#include "core/questions/paperList.h"
#include "core/questions/quizFilter.h"
#include "lib/app.h"

namespace vellinor {

class PaperListVisit {
public:
    // Loads the list of the selected subject.
    PaperListVisit(App& app, Group& screen);

    const PaperList& list() const { return papers; }
    bool listsOwnBanks() const { return app.selection.select1 == ownBanksSubject; }

    // Clears `paperListBusy` in a moment, so that the tail of the closing tap starts nothing.
    void releaseSoon();

    // Makes the row the last choice and goes on to the quiz, or says that there is nothing to ask.
    void startRun(int row, const QuizFilter& filter = {});

    // The same for a row that is the last choice already.
    void playRow(int row, const QuizFilter& filter = {});

    // Asks, and then wipes the marks that the file holds for the row's questions.
    void confirmReset(int row, const QString& marksFile);

    // Shows what has changed in the stored data. This visit ends.
    void rebuild() { app.goTo(scene::level1); }

    App& app;
    Group& screen; // where panels open

    // Keeps rows and star counters inert while a panel is open.
    bool paperListBusy = false;

private:
    PaperList papers;
};

} // namespace vellinor
