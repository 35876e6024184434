/*
 * Turns a question into lines of tagged text and back. Both ways use the same tags, so a change to
 * one must suit the other. Reading back sets the question, four options and answer, and leaves the
 * rest of the record as it was.
 */
#include "core/banks/questionText.h"

#include <algorithm>

namespace vellinor {
namespace {

constexpr QStringView answerSpellings[] = {u"AaＡ1", u"BbＢ2", u"CcＣ3", u"DdＤ4"};

// From the first `start` to the first `end` of the whole text. No `end` stands for the end of the text.
QString partBetween(const QString& text, QStringView start, QStringView end)
{
    const qsizetype startAt = text.indexOf(start);
    const qsizetype from = startAt + start.size();
    // `end` is sought from the beginning of the text, so one before `start` gives an empty part,
    // as does a missing one at -1.
    const qsizetype to = end.isEmpty() ? text.size() : text.indexOf(end);
    return startAt < 0 || to < from ? QString() : text.sliced(from, to - from).remove('\n');
}

} // namespace

QString optionTag(int index)
{
    return QString("(%1)").arg(optionLetter(index));
}

QString questionText(const QuestionRecord& question)
{
    QStringList lines{question.Q.value_or(QString())};
    for (int index = 0; index < bankOptionCount; ++index)
        lines << optionTag(index) + question.options.at(index).value_or(QString());
    lines << answerTag.toString() + question.R.value_or(QString());
    return lines.join('\n');
}

QuestionRecord withQuestionText(QuestionRecord question, QString text)
{
    text.remove('\r');
    question.Q = partBetween(text, u"", optionTag(0));
    for (int index = 0; index < bankOptionCount; ++index) {
        const QString nextTag = index + 1 < bankOptionCount ? optionTag(index + 1) : answerTag.toString();
        question.options.at(index) = partBetween(text, optionTag(index), nextTag);
    }
    question.R = normalisedAnswer(partBetween(text, answerTag, u""));
    return question;
}

QString normalisedAnswer(const QString& text)
{
    // The order of the letters decides, not their place in the text: "C1" becomes "A", because 1
    // is tried first.
    for (const QStringView spellings : answerSpellings) {
        if (std::ranges::any_of(spellings, [&](QChar spelling) { return text.contains(spelling); }))
            return spellings.front();
    }
    return text;
}

} // namespace vellinor
