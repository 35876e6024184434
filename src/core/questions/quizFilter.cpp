/*
 * Decides by its marks whether a question belongs to a narrowed set, and wipes one kind of mark
 * for a list of questions. Counting uses the same test as drawing, so the two agree on what the
 * filter itself lets through.
 */
#include "core/questions/quizFilter.h"

#include <QSet>

#include <algorithm>

namespace vellinor {

bool QuizFilter::passes(const QuestionKey& key, const QuestionMarks& marks) const
{
    switch (kind) {
    case Kind::heartFilter:
        return marks.hasHeart(key);
    case Kind::noteFilter:
        return marks.hasNote(key);
    case Kind::starFilter:
        // A threshold of 0 lets through just the questions without stars, and 2 those with none,
        // one or two.
        return marks.starLevel(key) <= threshold;
    case Kind::none:
        break;
    }
    return true;
}

int QuizFilter::count(const std::vector<QuestionKey>& keys, const QuestionMarks& marks) const
{
    return static_cast<int>(std::ranges::count_if(keys, [&](const auto& key) { return passes(key, marks); }));
}

void resetMarks(TableStore& tables, const QString& marksFile, const std::vector<QuestionKey>& keys)
{
    const QSet<QuestionKey> wiped(keys.begin(), keys.end());
    const QJsonObject marks = tables.loadObject(marksFile);
    // Copying what stays is one pass, where each removal would shift all later entries.
    QJsonObject kept;
    for (auto mark = marks.begin(); mark != marks.end(); ++mark) {
        if (!wiped.contains(mark.key()))
            kept.insert(mark.key(), mark.value());
    }
    // The whole file is replaced, so marks of questions outside the given keys have to be carried
    // over above.
    tables.hold({{marksFile, kept}});
}

} // namespace vellinor
