// Corrections to single questions. A patch table maps a question's key to the fields that replace its own.
#pragma once

#include "core/questions/questionRecord.h"

namespace vellinor {

// An empty text replaces too. A field that no patch may set, or one of the wrong type, has no effect.
void applyPatch(QuestionRecord& question, const QJsonObject& patchTable);

} // namespace vellinor
