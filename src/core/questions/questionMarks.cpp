/*
 * Loads the three files of marks once and answers from those copies, so marks changed later need a
 * new object.
 */
#include "core/questions/questionMarks.h"

#include "core/base/text.h"

#include <algorithm>

namespace vellinor {

QuestionMarks::QuestionMarks(const TableStore& tables)
    : stars(tables.loadObject(starsFile)), hearts(tables.loadObject(heartsFile)),
      notes(tables.loadObject(notesFile))
{}

int QuestionMarks::starLevel(const QuestionKey& key) const
{
    // A question without stars reads as 0, and a stored 7 counts as 5.
    return std::clamp(wholePart(stars.value(key).toDouble()), 0, maxStars);
}

bool QuestionMarks::hasHeart(const QuestionKey& key) const
{
    return hearts.value(key).toDouble() == 1;
}

bool QuestionMarks::hasNote(const QuestionKey& key) const
{
    // An empty note counts too, as the entry alone decides.
    return notes.contains(key);
}

QString QuestionMarks::note(const QuestionKey& key) const
{
    return notes.value(key).toString();
}

bool QuestionMarks::isHidden(const QuestionKey& key) const
{
    return note(key).contains(hiddenMark);
}

} // namespace vellinor
