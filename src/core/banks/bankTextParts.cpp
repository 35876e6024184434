/*
 * Finds places in a text and says what stands there, without keeping state: the functions take
 * views and give back an offset, a length or a yes or no. The searches are chained, as the offset
 * that one returns is where the next begins, and -1 ends a chain. Some work on marked text, where
 * one character stands for each tag, and others on a field's stored or written text, where tags
 * are spelled out; the parameter names tell which.
 */
#include "core/banks/bankTextParts.h"

#include <algorithm>
#include <map>
#include <span>

namespace vellinor {
namespace {

constexpr qsizetype longestOwnAnswer = 6; // "(全部給分)"
constexpr int largestNumber = 1'000'000;

int digitValue(QChar character)
{
    if (character >= u'0' && character <= u'9')
        return character.unicode() - u'0';
    if (character >= u'０' && character <= u'９')
        return character.unicode() - u'０';
    return -1;
}

bool isAnswerLetter(QChar character)
{
    const char16_t code = character.unicode();
    const auto within = [&](char16_t first, char16_t last) { return code >= first && code <= last; };
    return within(u'A', u'Z') || within(u'a', u'z') || within(u'0', u'9') || within(u'Ａ', u'Ｚ') ||
           within(u'ａ', u'ｚ') || within(u'０', u'９');
}

bool isMarker(QChar character)
{
    return isOptionMarker(character) || character == answerMarker;
}

// The letter in brackets of either width, in either case: "(B)", "(b)", "（B）" and "（b）".
const std::array<QString, 4>& inBrackets(QChar letter)
{
    static const auto spellings = [] {
        std::map<char16_t, std::array<QString, 4>> table;
        for (const QChar each : QStringView(u"BCD"))
            table[each.unicode()] = {QString("(%1)").arg(each), QString("(%1)").arg(each.toLower()),
                                     QString("（%1）").arg(each), QString("（%1）").arg(each.toLower())};
        return table;
    }();
    // The table holds B, C and D, and at() throws for another letter, so callers begin at option
    // 1. It is built on the first call and kept, which lets the returned reference be used as a
    // span.
    return spellings.at(letter.unicode());
}

// Where the first of the spellings from `from` on ends; or -1.
qsizetype endOfFirst(QStringView text, std::span<const QString> spellings, QStringView tag, qsizetype from)
{
    // The smallest end wins, not the order of the spellings. With no spellings given, the tag
    // alone decides.
    qsizetype end = -1;
    const auto consider = [&](QStringView spelling) {
        const qsizetype at = text.indexOf(spelling, from);
        if (at >= 0 && (end < 0 || at + spelling.size() < end))
            end = at + spelling.size();
    };
    std::ranges::for_each(spellings, consider);
    consider(tag);
    return end;
}

qsizetype bracketedLength(QStringView text)
{
    // The length is checked first, so that text[1] and text[2] exist. The two brackets may differ
    // in width.
    const bool isOpen = text.size() >= 3 && (text[0] == u'(' || text[0] == u'（');
    const bool isClosed = isOpen && (text[2] == u')' || text[2] == u'）');
    return isClosed && isAnswerLetter(text[1]) ? 3 : 0;
}

qsizetype ownAnswerLength(QStringView text)
{
    const qsizetype word = std::ranges::find_if(text, [](QChar c) { return c.isSpace(); }) - text.begin();
    // The text up to the first blank must be free of letters, digits and markers: "(送分)" gives 4,
    // but "送A分" gives 0. So does a word of more than six characters, which is too long for an
    // answer.
    const bool isOwn =
        std::ranges::none_of(text.first(word), [](QChar c) { return isAnswerLetter(c) || isMarker(c); });
    return isOwn && word <= longestOwnAnswer ? word : 0;
}

// A small r in brackets on one of the lines, where it begins its line or only an answer follows it.
bool holdsSmallAnswerTag(const QList<QStringView>& lines)
{
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QStringView line = lines.at(index);
        for (const QStringView tag : {QStringView(u"(r)"), QStringView(u"（r）")}) {
            for (qsizetype at = line.indexOf(tag); at >= 0; at = line.indexOf(tag, at + 1)) {
                QStringView after = line.sliced(at + tag.size()).trimmed();
                if (after.isEmpty() && index + 1 < lines.size())
                    after = lines.at(index + 1).trimmed(); // the answer on the line below
                // The length alone would not do: in "半徑(r)是" the "是" is as long as its line and
                // passes as a short answer of its own. The second condition asks for a letter or
                // digit, bare or in brackets.
                const bool isAnswer = !after.isEmpty() && answerLength(after) == after.size() &&
                                      (isAnswerLetter(after[0]) || bracketedLength(after) > 0);
                if (isBlank(line.first(at)) || isAnswer)
                    return true;
            }
        }
    }
    return false;
}

} // namespace

bool isBlank(QStringView text)
{
    return std::ranges::all_of(text, [](QChar c) { return c.isSpace(); });
}

qsizetype firstAfterBlanks(QStringView text, qsizetype from, qsizetype to)
{
    // Line breaks count as blanks here, so the search can move on to later lines. When nothing
    // else is found, the result is the end itself.
    const qsizetype end = to < 0 ? text.size() : to;
    while (from < end && text[from].isSpace())
        ++from;
    return from;
}

std::optional<Number> numberAt(QStringView text, qsizetype at)
{
    int value = 0;
    qsizetype end = at;
    // Capping at each digit keeps the int from overflowing, since the largest product is
    // 10,000,009. "12345678" gives 1000000, and `end` still passes all eight digits.
    for (; end < text.size() && digitValue(text[end]) >= 0; ++end)
        value = std::min(value * 10 + digitValue(text[end]), largestNumber);
    return end == at ? std::nullopt : std::optional(Number{value, end});
}

qsizetype lineOfNumber(QStringView text, int number, qsizetype from)
{
    // A line is found by the break before it, so a number on the text's very first line is not
    // seen.
    for (qsizetype at = text.indexOf('\n', from); at >= 0; at = text.indexOf('\n', at + 1)) {
        qsizetype first = at + 1;
        // Stopping at a line break keeps an empty line from claiming the number on the line below
        // it.
        while (first < text.size() && text[first] != '\n' && text[first].isSpace())
            ++first;
        const auto found = numberAt(text, first);
        if (found && found->value == number)
            return at;
    }
    return -1;
}

std::vector<int> lineNumbers(QStringView text)
{
    std::vector<int> numbers;
    for (qsizetype at = text.indexOf('\n'); at >= 0; at = text.indexOf('\n', at + 1)) {
        // Empty lines are passed over as blanks, so in "x\n\n5" the 5 is listed twice.
        // questionRunInto looks for one value or takes the last, and repeats change neither.
        if (const auto found = numberAt(text, firstAfterBlanks(text, at + 1)))
            numbers.push_back(found->value);
    }
    return numbers;
}

qsizetype separatorEnd(QStringView text, qsizetype numberEnd)
{
    if (numberEnd >= text.size() || isMarker(text[numberEnd]))
        return numberEnd;
    // A character outside the basic plane takes two places. It is judged and passed over whole, so
    // that a rare ideograph after the number stays in the question.
    const bool isPair = text[numberEnd].isHighSurrogate() && numberEnd + 1 < text.size() &&
                        text[numberEnd + 1].isLowSurrogate();
    const char32_t code =
        isPair ? QChar::surrogateToUcs4(text[numberEnd], text[numberEnd + 1]) : text[numberEnd].unicode();
    return QChar::isLetterOrNumber(code) ? numberEnd : numberEnd + (isPair ? 2 : 1);
}

bool holdsOptions(QStringView marked)
{
    // Each marker is sought after the end of the one before, so the order counts, but text may
    // stand between them.
    qsizetype from = 0;
    for (int index = 0; index < bankOptionCount && from >= 0; ++index)
        from = endOfFirst(marked, {}, QStringView(optionMarkers.at(index)), from);
    return from >= 0;
}

bool holdsQuestion(QStringView marked)
{
    return holdsOptions(marked) || marked.contains(answerMarker);
}

bool holdsOptionsOf(QStringView stored, const Notation& notation)
{
    qsizetype from = 0;
    for (int index = 1; index < bankOptionCount && from >= 0; ++index)
        from = endOfFirst(stored, inBrackets(optionLetter(index)), notation.options.at(index), from);
    return from >= 0;
}

// The capital tag is sought in the joined text alone, as joining keeps a whole tag whole. The
// small one also needs the written lines, because where a line begins decides whether it counts.
bool holdsAnswerTag(QStringView stored, QStringView written)
{
    // A tag that a line break cuts in two shows once the lines are joined.
    return stored.contains(answerTag) || stored.contains(u"（R）") ||
           holdsSmallAnswerTag(written.split('\n')) || holdsSmallAnswerTag({stored});
}

bool holdsAnswerLine(QStringView written)
{
    for (const QStringView line : written.split('\n')) {
        const QStringView start = line.trimmed();
        if (start.startsWith(u"答案") && start.size() > 2 && (start[2] == u'：' || start[2] == u':'))
            return true;
    }
    return false;
}

qsizetype answerLength(QStringView text)
{
    if (text.isEmpty())
        return 0;
    // One letter is enough here, so "AB" gives 1; a caller that wants an answer alone compares the
    // length with the text's size.
    if (isOptionMarker(text[0]) || isAnswerLetter(text[0]))
        return 1;
    // Brackets come before the short texts, which refuse letters: "(B)" gives 3 here, while "(送分)"
    // falls through and gives 4.
    if (const qsizetype bracketed = bracketedLength(text))
        return bracketed;
    return ownAnswerLength(text);
}

} // namespace vellinor
