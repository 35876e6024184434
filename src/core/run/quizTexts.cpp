/*
 * Makes the strings and sizes that the quiz screen draws from a selection, a set and its
 * questions. settleQuestionText() has to run before the question texts are read: it rewrites `Q`
 * in the record, and chineseQuestionText() recognises the blanks that it puts there.
 */
#include "core/run/quizTexts.h"

#include "core/base/text.h"
#include "core/run/judging.h"

#include <QRegularExpression>

#include <algorithm>

namespace vellinor {
namespace {

constexpr auto fourBlanks = "    ";

// The star makes the number of a gap in a cloze test red.
QString asEnglishText(QString text)
{
    static const QRegularExpression gapNumber("\\A(10|[1-9])為?\\z");
    // Each pass halves a row of underscores, rounding up: 16 end as one, 32 as two.
    for (int pass = 0; pass < 4; ++pass)
        text.replace("__", "_");
    // "7" and "7為" both become "(7)為" and then "(7)* 為", while "11" stays as it is.
    return text.replace(gapNumber, "(\\1)為").replace(")為", ")* 為");
}

// The offset itself, or the start of the character that it points into.
qsizetype characterStart(const QByteArray& utf8, qsizetype offset)
{
    // Bytes of the form 10xxxxxx continue a UTF-8 character. An offset at or past the end is
    // returned unchanged.
    while (offset < utf8.size() && (utf8.at(offset) & 0xC0) == 0x80)
        --offset;
    return offset;
}

} // namespace

QString runTitle(const Selection& selection, const Questions& set, bool countsExplanations)
{
    QString title = selection.select2 + ' ' + selection.select1;
    if (selection.select0 == bankCategory || byteLength(title) > 55)
        title = selection.select2;
    const auto explained = std::ranges::count_if(set, hasText, &QuestionRecord::Link);
    if (countsExplanations && explained > 0)
        title += QString("(%1)").arg(explained);
    // "110年考古題" with three explanations counted becomes "110-(3)".
    return title.replace("年考古題", "-");
}

QString questionIdText(const QuestionRecord& question, const Selection& selection)
{
    return selection.cccVersion.isEmpty() ? question.N : question.N + " (" + selection.cccVersion + ')';
}

bool isEnglishSubject(const QString& subject)
{
    // A subject that joins English to another, such as "國文與英文", does not count.
    return (subject.contains(u"英文") || subject.contains(u"英語")) && !subject.contains(u"與英文") &&
           !subject.contains(u"與英語");
}

bool isBlanks(const OptionalText& text, int fewest, int most)
{
    const QString content = text.value_or(QString());
    return content.size() >= fewest && content.size() <= most && content.count(' ') == content.size();
}

bool canSearchFor(const QuestionRecord& question, bool hasUsersGroup)
{
    return hasUsersGroup || hasText(question.Q);
}

bool hasCaseText(const QuestionRecord& question)
{
    // A missing text counts as empty, so it is no case text, nor are up to 7 blanks; 8 blanks are.
    return !isBlanks(question.QQ, 0, 7);
}

void settleQuestionText(QuestionRecord& question, bool isEnglish)
{
    if (isEnglish && question.Q)
        question.Q = asEnglishText(*question.Q);
    else if (!isEnglish && isMultipleChoice(question) && !hasText(question.Q))
        question.Q = fourBlanks;
}

QString chineseQuestionText(const QuestionRecord& question)
{
    const QString text = question.Q.value_or(QString());
    if (!isMultipleChoice(question))
        return text;
    // The blanks stand for a missing text, so only the heading remains.
    return "(多選題)\n\n" + (text == fourBlanks ? QString() : text);
}

QString englishQuestionText(const QuestionRecord& question)
{
    return (hasText(question.QQ) ? "Q: " : "") + question.Q.value_or(QString());
}

std::optional<StackedFraction> stackedFraction(const QString& option)
{
    const QByteArray utf8 = option.toUtf8();
    const qsizetype bar = utf8.indexOf("&&");
    if (!utf8.startsWith('^') || bar < 0)
        return std::nullopt;
    // In "^^^1&&&4" the bar is at byte 4, so the parts start at bytes 3 and 7. In "^中&&" byte 3
    // lies inside the character, and characterStart() goes back to byte 1 to keep it whole.
    return StackedFraction{utf8.left(bar).mid(characterStart(utf8, 3)),
                           utf8.mid(characterStart(utf8, bar + 3))};
}

double steppedTextSize(double size, int direction)
{
    const bool hasRoom = direction > 0 ? size < 25 : size > 8;
    return hasRoom ? size + 0.8 * direction : size;
}

} // namespace vellinor
