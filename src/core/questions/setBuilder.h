// Turns a row of the paper list into the questions of one run.
#pragma once

#include "core/base/random.h"
#include "core/edition/modifiedFile.h"
#include "core/questions/paperList.h"
#include "core/questions/quizFilter.h"
#include "core/store/settingsStore.h"

namespace vellinor {

// The explanations that the authors write on the desktop: a patch table that sets `Link` alone.
inline constexpr auto desktopExplanationsFile = "addDetailText.json";

struct QuizSetSources {
    const Directory& edition;
    const SettingsStore& settings;
    TableStore& tables;
    CorrectionTables& corrections;
    Random& random;
};

struct QuizSet {
    Questions quizArray; // in play order; empty when nothing is left to ask
    QString label;
    StarSummary stars; // of the whole row, whatever the filter
};

// Uses the list up: the work is done on its records.
QuizSet buildQuizSet(PaperList list, int row, const QuizFilter& filter, const QuizSetSources& sources);

} // namespace vellinor
