// Changing the stars, the heart and the note of one question. The stars and the heart are held by the
// tables, so that a tap can show them before they are saved (TableStore::saveHeld); a note is saved at once.
#pragma once

#include "core/questions/questionMarks.h"

namespace vellinor {

namespace saveProgress {

// A positive delta earns a star and a negative one clears them all. Returns by how much the level changed.
int add(TableStore& tables, const QuestionKey& key, int delta);

} // namespace saveProgress

void holdHeart(TableStore& tables, const QuestionKey& key, bool hasHeart);

// Held for the step. An empty text removes the note.
void saveNote(TableStore& tables, const QuestionKey& key, const QString& text);

void createMissingNotebook(TableStore& tables);

// The note without any hidden mark if it has one, and otherwise with one at its end.
QString withHiddenMarkToggled(QString note);

} // namespace vellinor
