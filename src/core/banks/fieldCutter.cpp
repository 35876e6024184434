#include "core/banks/fieldCutter.h"

#include "core/banks/glyphRepairs.h"

#include <algorithm>

namespace vellinor {
namespace {

// The position after the first `part`, or -1.
qsizetype endOfFirst(QStringView text, QStringView part)
{
    const qsizetype start = text.indexOf(part);
    return start < 0 ? start : start + part.size();
}

} // namespace

QString asCutField(QString text)
{
    return glyphRepairs(std::move(text)).remove('\r').remove('\n');
}

OptionalText FieldCutter::cut(QStringView start, QStringView end)
{
    const qsizetype from = endOfFirst(remaining, start);
    const qsizetype to = from < 0 ? from : remaining.indexOf(end, from);
    return to < 0 ? OptionalText() : take(from, to);
}

OptionalText FieldCutter::cutAfterNumber(int number, QStringView end)
{
    const qsizetype separator = endOfFirst(remaining, QString::number(number));
    const qsizetype to = separator < 0 ? separator : remaining.indexOf(end, separator);
    if (to < 0)
        return std::nullopt;
    const int separatorSize = remaining[separator].isHighSurrogate() ? 2 : 1;
    return take(std::min(separator + separatorSize, to), to);
}

OptionalText FieldCutter::cutToEnd(QStringView start)
{
    const qsizetype from = endOfFirst(remaining, start);
    return from < 0 ? OptionalText() : take(from, remaining.size());
}

QString FieldCutter::take(qsizetype from, qsizetype to)
{
    const QStringView field = remaining.sliced(from, to - from);
    remaining = remaining.sliced(to);
    return asCutField(field.toString());
}

} // namespace vellinor
