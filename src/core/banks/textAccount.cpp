/*
 * Collects spans of a text in the order they are added, then checks that they cover it from 0 to
 * its size without a gap. The first gap, overlap or unread span becomes a refusal with its
 * question and a message. Spans must therefore be added in the order of the text.
 */
#include "core/banks/textAccount.h"

namespace vellinor {
namespace {

QString alertText(const TextSpan& span, int limit)
{
    switch (span.why) {
    case Unread::beforeFirst:
        return "第 1 題前的文字無法讀取，請檢查格式。";
    case Unread::afterAnswer:
        return QString("第 %1 題答案後的文字無法讀取，請檢查格式。").arg(span.question);
    case Unread::answerElsewhere:
        return QString("第 %1 題的答案無法讀取，請寫在 (R) 後面。").arg(span.question);
    case Unread::overLimit:
        return QString("題數超過上限，最多只能讀取 %1 題。").arg(limit);
    case Unread::question:
        break;
    }
    return QString("第 %1 題無法讀取，請檢查格式。").arg(span.question);
}

Refusal alertFor(const TextSpan& span, int limit)
{
    return {span.question, alertText(span, limit)};
}

// A place that no span covers stands in the question of the span before it.
TextSpan uncovered(qsizetype at, const TextSpan* before)
{
    return {.from = at, .kind = TextSpan::Kind::unread, .question = before ? before->question : 1};
}

} // namespace

void TextAccount::structure(qsizetype from, qsizetype to, int question)
{
    add({.from = from, .to = to, .kind = TextSpan::Kind::structure, .question = question});
}

void TextAccount::field(qsizetype from, qsizetype to, int question, int field)
{
    add({.from = from, .to = to, .kind = TextSpan::Kind::field, .question = question, .field = field});
}

void TextAccount::unread(qsizetype from, int question, Unread why)
{
    // One character is enough, since firstUnread stops at this span and does not look at its end.
    add({.from = from, .to = from + 1, .kind = TextSpan::Kind::unread, .question = question, .why = why});
}

void TextAccount::append(const TextAccount& parts)
{
    // The offsets are copied as they are, so `parts` must count from the beginning of the same
    // text.
    account.insert(account.end(), parts.account.begin(), parts.account.end());
}

void TextAccount::add(TextSpan span)
{
    // Empty structure says nothing and is dropped, but an empty field is kept: it records an
    // answer or option that was left empty.
    if (span.from < span.to || span.kind == TextSpan::Kind::field)
        account.push_back(span);
}

std::optional<Refusal> TextAccount::firstUnread(qsizetype size, int limit) const
{
    qsizetype covered = 0;
    const TextSpan* before = nullptr;
    for (const TextSpan& span : account) {
        // With 5 characters covered, a span from 7 leaves a gap and one from 3 overlaps; both are
        // reported at 5.
        if (span.from != covered)
            return alertFor(uncovered(covered, before), limit);
        if (span.kind == TextSpan::Kind::unread)
            return alertFor(span, limit);
        covered = span.to;
        before = &span;
    }
    // Text left after the last span is refused too.
    if (covered != size)
        return alertFor(uncovered(covered, before), limit);
    return std::nullopt;
}

} // namespace vellinor
