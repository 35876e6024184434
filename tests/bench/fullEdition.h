// An edition of a real publisher's size, and the documents of a user who has worked through all of it.
#pragma once

#include "support/scratchDirectory.h"

namespace vellinor {

inline constexpr auto benchSubject = "基礎醫學";

// 185 papers of 80 questions and a corrections table of 236 KB.
void writeFullEdition(const ScratchDirectory& edition);

// 14,800 stars, 5,000 hearts and 2,000 notes, 30 past runs, and random sets of 100.
void writeHeavyUser(const ScratchDirectory& documents);

// The second subject's newest paper opens with a question several screens long.
inline constexpr auto longQuestionSubject = "基本護理學";

} // namespace vellinor
