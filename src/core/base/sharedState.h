// What one screen leaves for the next. Positions count from 1.
#pragma once

#include "core/edition/editionConfig.h"
#include "core/questions/questionRecord.h"

namespace vellinor {

// What the user has chosen on the way to a run.
struct Selection {
    QString select0;              // category
    QString select1;              // subject
    int select11 = 0;             // the subject's position on the home screen
    QString select2;              // label of the set in play
    std::optional<int> select222; // the paper row last tapped; 0 is the random row
    QString cccVersion;           // version of the subject's data; empty when it has none
};

// The run that the paper list hands to the quiz, and the quiz to the result screen.
struct RunState {
    Questions quizArray;
    bool continueQuizMode = false;
    std::optional<int> gameoverStarCount;
    std::optional<int> gameoverStarCountAll;
    int rightNum = 0;
    int wrongNum = 0;
    int addStar = 0;
    Questions wrongQuizArray;
    qint64 quizStartTime = 0; // whole seconds since launch
    int nowNum222 = 1;        // position of the question on screen
};

// The own bank that the editor and the bulk text mode work on.
struct BankDraft {
    std::optional<qint64> addQuestionPath; // the bank's id; unset for a bank yet to be created
    std::optional<Questions> quizArray;    // unset: to be loaded from the bank's file
    int nowNum = 1;
};

} // namespace vellinor
