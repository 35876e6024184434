// The explanations that the authors write on the desktop, which every later set takes over.
#pragma once

#include "core/questions/questionRecord.h"
#include "core/store/tableStore.h"

namespace vellinor {

struct ExplanationDraft {
    QString text;
    bool canBeSaved = true; // one that the question data carries can only be read
};

// What the editor starts with. Creates the file when it is missing.
ExplanationDraft explanationDraft(TableStore& tables, const QuestionRecord& question);

// Held for the file; an empty text removes the explanation.
void saveExplanation(TableStore& tables, const QuestionRecord& question, const QString& text);

// Into the question, once its step has stored it.
void takeExplanation(QuestionRecord& question, const QString& text);

} // namespace vellinor
