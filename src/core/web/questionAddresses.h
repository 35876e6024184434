// The outside pages on which a question is searched for or reported.
#pragma once

#include "core/edition/editionConfig.h"
#include "core/questions/questionRecord.h"

namespace vellinor {

QString webSearchAddress(const EditionConfig& edition, const QString& text);

// On the question-bank site that the authors use.
QString questionBankAddress(const EditionConfig& edition, const QString& text);

// The case text, the question and its first five options as they are stored, a line each.
QString wholeQuestionText(const QuestionRecord& question);

// The error-report form, with the question and the version of the data filled in.
QString reportAddress(const EditionConfig& edition, const QuestionKey& key);

} // namespace vellinor
