// The authors' import of a paper from the text of its printed form. docs/edition.md describes that text.
#pragma once

#include "core/questions/questionRecord.h"
#include "core/store/tableStore.h"

namespace vellinor {

// The questions of a paper's text, without answers, up to the first number that starts no line.
Questions parsePaperText(const QByteArray& paperText);

// Gives every question its answer; those for which the answers run out get the empty one.
void assignAnswers(Questions& paper, const QByteArray& answerText);

// Reads data/<paperId>.txt and its answers, and holds the result as <paperId>.json among the documents.
// A paper without a text has no questions.
Questions importPaperText(const QString& paperId, const Directory& edition, TableStore& tables);

} // namespace vellinor
