// Exams repeat their questions, so an explanation written for one serves its twins in the other papers.
#pragma once

#include "core/questions/questionRecord.h"

namespace vellinor {

// A choice of records that are held elsewhere, in an order of its own.
using QuestionPicks = std::vector<QuestionRecord*>;

// Each borrower in turn takes the explanation of its last twin among the lenders that has one, in place of
// its own. Borrowers may be lenders too, and then pass on what they were lent.
void borrowExplanations(const QuestionPicks& borrowers, const QuestionPicks& lenders);

} // namespace vellinor
