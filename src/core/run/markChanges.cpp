#include "core/run/markChanges.h"

#include <algorithm>

namespace vellinor {
namespace {

const QJsonValue noEntry = QJsonValue::Undefined;

bool saveEntry(TableStore& tables, const QString& file, const QuestionKey& key, const QJsonValue& entry)
{
    QJsonObject entries = tables.loadObject(file);
    entries.insert(key, entry);
    return tables.save(file, entries);
}

} // namespace

int saveProgress::add(TableStore& tables, const QuestionKey& key, int delta)
{
    if (delta == 0)
        return 0;
    const int before = QuestionMarks(tables).starLevel(key);
    const int after = delta > 0 ? std::min(before + 1, maxStars) : 0;
    return saveEntry(tables, starsFile, key, after > 0 ? after : noEntry) ? after - before : 0;
}

void saveHeart(TableStore& tables, const QuestionKey& key, bool hasHeart)
{
    saveEntry(tables, heartsFile, key, hasHeart ? 1 : noEntry);
}

bool saveNote(TableStore& tables, const QuestionKey& key, const QString& text)
{
    return saveEntry(tables, notesFile, key, text.isEmpty() ? noEntry : text);
}

void createMissingNotebook(TableStore& tables)
{
    if (!tables.directory().contains(notesFile))
        tables.save(notesFile, QJsonObject());
}

QString withHiddenMarkToggled(QString note)
{
    return note.contains(hiddenMark) ? note.remove(hiddenMark.toString()) : note.append(hiddenMark);
}

} // namespace vellinor
