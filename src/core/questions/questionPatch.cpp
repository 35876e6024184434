/*
 * Replaces fields of one question with those that a patch table holds under its key.
 */
#include "core/questions/questionPatch.h"

#include <QStringList>

namespace vellinor {

void applyPatch(QuestionRecord& question, const QJsonObject& patchTable)
{
    static const QStringList patchable = {"QQ", "Q", "A", "B", "C", "D", "E", "F", "R", "RR", "SE", "Link"};
    const QJsonObject patch = patchTable[question.N].toObject();
    for (auto field = patch.begin(); field != patch.end(); ++field) {
        // The key N is not patchable, so a patch cannot rename the question it belongs to.
        if (const auto text = textOf(field.value()); text && patchable.contains(field.key()))
            setField(question, field.key(), text);
    }
}

} // namespace vellinor
