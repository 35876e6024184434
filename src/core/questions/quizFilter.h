// Narrowing a row to the questions that the user has marked, and wiping those marks.
#pragma once

#include "core/questions/questionMarks.h"

namespace vellinor {

struct QuizFilter {
    enum class Kind { none, heartFilter, noteFilter, starFilter };

    Kind kind = Kind::none;
    int threshold = 0; // of the star filter: the most stars that a question may have

    bool passes(const QuestionKey& key, const QuestionMarks& marks) const;
    int count(const std::vector<QuestionKey>& keys, const QuestionMarks& marks) const;
};

// Takes the questions out of the file of stars, of hearts or of notes, held by the tables (TableStore::hold).
void resetMarks(TableStore& tables, const QString& marksFile, const std::vector<QuestionKey>& keys);

} // namespace vellinor
