/*
 * Turns typed markup into the characters to show: a sign before a digit makes it a superscript or
 * subscript, and private-use numerals become bracketed ones. applyMarkup changes a record in place
 * and trims case, question and options differently. Fractions in options keep their marks, and
 * each side is converted by itself.
 */
#include "core/questions/markup.h"

#include <span>

namespace vellinor {
namespace {

// After the sign, each character of `typed` becomes the one at the same place in `shown`.
struct Script {
    QChar sign;
    QStringView typed;
    QStringView shown;
};

// Both strings of a script must have the same length, in UTF-16 units, because the place in one
// indexes the other.
constexpr Script scripts[] = {
    {u'^', u"0123456789+\uFF0B-\u2212\uFF0D.", u"⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁺⁻⁻⁻\u00B7"},
    {u'&', u"0123456789+\uFF0B-\u2212\uFF0D", u"₀₁₂₃₄₅₆₇₈₉₊₊₋₋₋"},
};

constexpr std::pair<QChar, QStringView> privateUseNumerals[] = {
    {u'\uE129', u"(一)"}, {u'\uE12A', u"(二)"}, {u'\uE12B', u"(三)"},
    {u'\uE12C', u"(四)"}, {u'\uE12D', u"(五)"},
};

constexpr QStringView fractionStart = u"^^^";
constexpr QStringView fractionBar = u"&&&";

constexpr int markedUpOptions = 6;

QString withScript(const QString& text, const Script& script)
{
    if (!text.contains(script.sign))
        return text;
    QString result;
    for (const QChar character : text) {
        // The sign is already at the end of the result and is overwritten: "x^2" becomes "x²". It
        // serves one character only, so "10^12" becomes "10¹2", and both digits need "10^1^2".
        // Before any other character the sign stays.
        if (const auto code = script.typed.indexOf(character); code >= 0 && result.endsWith(script.sign))
            result.back() = script.shown[code];
        else
            result += character;
    }
    return result;
}

QString withCodesReplaced(QString text)
{
    for (const auto& script : scripts)
        text = withScript(text, script);
    for (const auto& [code, numeral] : privateUseNumerals)
        text.replace(&code, 1, numeral.data(), numeral.size());
    return text;
}

QString trimmed(QString text, MarkupTrim trim)
{
    if (trim == MarkupTrim::noTrim)
        return text;
    text.remove('\t');
    // Each step takes one character at most, and the order counts: "A\n " loses its blank and
    // then, in a full trim, the break. The size checks spare a lone character; a lone blank
    // becomes empty in the last line.
    if (text.size() > 1 && text.endsWith(' '))
        text.chop(1);
    if (text.size() > 1 && text.startsWith(' '))
        text.remove(0, 1);
    if (text.size() > 1 && text.endsWith('\n') && trim == MarkupTrim::full)
        text.chop(1);
    return text == u" " ? QString("") : text;
}

QString markupOption(const QString& text)
{
    const QString option = trimmed(text, MarkupTrim::full);
    const auto bar = option.indexOf(fractionBar);
    // A fraction is split before conversion, since "&&&2" would otherwise become "&&₂" and lose
    // its bar. In "^^^1&&&2" the bar is at 4, which leaves "1" and "2".
    if (!option.startsWith(fractionStart) || bar < 0)
        return markupText(text, MarkupTrim::full);

    const QString numerator = option.first(bar).sliced(fractionStart.size());
    const QString denominator = option.sliced(bar + fractionBar.size());
    return fractionStart.toString() + withCodesReplaced(numerator) + fractionBar.toString() +
           withCodesReplaced(denominator);
}

// A question of several lines is set off from its options by a blank one.
QString markupQuestion(const QString& text)
{
    // Of the three added blanks the trim takes one, and keepNewline leaves the break alone.
    return markupText(text.contains('\n') ? text + "\n   " : text, MarkupTrim::keepNewline);
}

} // namespace

QString markupText(const QString& text, MarkupTrim trim)
{
    return trimmed(withCodesReplaced(text), trim);
}

void applyMarkup(QuestionRecord& question)
{
    if (question.QQ)
        question.QQ = markupText(*question.QQ, MarkupTrim::noTrim);
    if (question.Q)
        question.Q = markupQuestion(*question.Q);
    // Options past the sixth stay as typed; the record must have room for at least six.
    for (auto& option : std::span(question.options).first(markedUpOptions)) {
        if (option)
            option = markupOption(*option);
    }
}

} // namespace vellinor
