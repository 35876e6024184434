// Searching the web for a question: in the users' group, in the system browser, or on a page inside
// the quiz, which is its `formGroup` and can be parked off the screen.
#pragma once

#include "practice/quiz/quizView.h"

namespace vellinor {

// What "查詢問題" does: lets the user choose when the edition has a group, and otherwise searches.
void offerSearch(App& app, const QuizVisit& quiz);

// The authors' search for the case text, the question and the options together.
void searchWholeQuestion(App& app, const QuestionRecord& question);

} // namespace vellinor
