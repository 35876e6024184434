/*
 * Changes a question's entry in the tables of stars, hearts and notes. Each change loads the
 * table, sets or removes one key and holds the result. No stars, no heart and an empty note are
 * stored as the absence of the key.
 */
#include "core/run/markChanges.h"

#include <algorithm>

namespace vellinor {
namespace {

// Inserting an undefined value into a QJsonObject removes the key, so withEntry serves for
// deleting too.
const QJsonValue noEntry = QJsonValue::Undefined;

QJsonObject withEntry(const TableStore& tables, const QString& file, const QuestionKey& key,
                      const QJsonValue& entry)
{
    QJsonObject entries = tables.loadObject(file);
    entries.insert(key, entry);
    return entries;
}

void holdEntry(TableStore& tables, const QString& file, const QuestionKey& key, const QJsonValue& entry)
{
    tables.hold({{file, withEntry(tables, file, key, entry)}});
}

} // namespace

int saveProgress::add(TableStore& tables, const QuestionKey& key, int delta)
{
    if (delta == 0)
        return 0;
    const int before = QuestionMarks(tables).starLevel(key);
    // Only the sign of delta matters. From level 2, a delta of -1 clears the entry and returns -2;
    // at maxStars a positive one returns 0.
    const int after = delta > 0 ? std::min(before + 1, maxStars) : 0;
    holdEntry(tables, starsFile, key, after > 0 ? after : noEntry);
    return after - before;
}

void holdHeart(TableStore& tables, const QuestionKey& key, bool hasHeart)
{
    holdEntry(tables, heartsFile, key, hasHeart ? 1 : noEntry);
}

void saveNote(TableStore& tables, const QuestionKey& key, const QString& text)
{
    tables.hold({{notesFile, withEntry(tables, notesFile, key, text.isEmpty() ? noEntry : text)}});
}

void createMissingNotebook(TableStore& tables)
{
    if (!tables.directory().contains(notesFile))
        tables.hold({{notesFile, QJsonObject()}}, Held::firstRead);
}

QString withHiddenMarkToggled(QString note)
{
    // Removes every mark, wherever it stands in the note.
    return note.contains(hiddenMark) ? note.remove(hiddenMark.toString()) : note.append(hiddenMark);
}

} // namespace vellinor
