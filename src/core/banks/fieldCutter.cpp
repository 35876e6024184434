/*
 * Cuts fields off the front of a view that shrinks with each cut, so fields must be asked for in
 * the order of the text.
 */
#include "core/banks/fieldCutter.h"

#include "core/banks/glyphRepairs.h"

namespace vellinor {

QString asCutField(QString text)
{
    return glyphRepairs(std::move(text)).remove('\r').remove('\n');
}

OptionalText FieldCutter::cut(QStringView start, QStringView end)
{
    const qsizetype startAt = remaining.indexOf(start);
    // A missing `start` or `end` stays -1 down to the last line, so nothing is cut.
    const qsizetype from = startAt < 0 ? startAt : startAt + start.size();
    const qsizetype to = from < 0 ? from : remaining.indexOf(end, from);
    return to < 0 ? OptionalText() : cut(from, to);
}

QString FieldCutter::cut(qsizetype from, qsizetype to)
{
    const QStringView field = remaining.sliced(from, to - from);
    remaining = remaining.sliced(to);
    return asCutField(field.toString());
}

} // namespace vellinor
