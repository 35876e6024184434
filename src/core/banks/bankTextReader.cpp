#include "core/banks/bankTextReader.h"

#include "core/banks/bankTextParts.h"

namespace vellinor {
namespace {

// Question `expected` should stand where a line begins with `found`. When that number came before, used
// twice or out of order, that question is the one that cannot be read; otherwise `expected` is missing.
int misplaced(int found, int expected)
{
    return found >= 1 && found < expected ? found : expected;
}

// The question that a character that cannot be read stands in, and what it is.
struct Flaw {
    int question;
    Unread why;
};

// The first line after the field's first that begins with text rather than an option, and the four
// options after it.
bool holdsQuestionWithoutNumber(QStringView field)
{
    for (qsizetype at = field.indexOf('\n'); at >= 0; at = field.indexOf('\n', at + 1)) {
        const qsizetype first = firstAfterBlanks(field, at + 1);
        if (first < field.size() && !isOptionMarker(field[first]))
            return holdsOptions(field.sliced(first));
    }
    return false;
}

// A field runs into a later question when a line in it begins with a number and a first option follows.
// That names the field's own question when it ran into the next one, and a number that came before names
// its question. A line of a passage may begin with any number, such as a year, so only the last one counts.
// Without a number, a later line with text of its own and then the four options is the next question,
// written without it; options alone on the lines of a field stay in the field's question.
std::optional<int> questionRunInto(QStringView field, int number)
{
    const qsizetype lastFirst = field.lastIndexOf(optionMarker(0));
    const std::vector<int> numbers = lastFirst < 0 ? std::vector<int>() : lineNumbers(field.first(lastFirst));
    if (numbers.empty())
        return holdsQuestionWithoutNumber(field) ? std::optional(number + 1) : std::nullopt;
    return std::ranges::count(numbers, number + 1) ? number : misplaced(numbers.back(), number + 1);
}

bool isUnread(const TextSpan& span)
{
    return span.kind == TextSpan::Kind::unread;
}

class Reader {
public:
    Reader(const MarkedText& marked, int limit) : marked(marked), text(marked.text()), limit(limit) {}

    TextAccount read()
    {
        for (int number = 1; readQuestion(number); ++number) {
        }
        return std::move(account);
    }

private:
    bool readQuestion(int number);
    void refuseGap(qsizetype end, int number);
    bool readParts(qsizetype start, int number);
    std::optional<TextAccount> partsOf(qsizetype start, int number);
    void readLastOption(TextAccount& parts, qsizetype from, int number);
    std::optional<Flaw> firstFlaw(const TextAccount& parts, int number) const;
    std::optional<Flaw> flawOf(const TextSpan& field, int number) const;
    qsizetype answerLineOf(qsizetype from, int next) const;
    void readAnswer(TextAccount& parts, qsizetype from, int number);
    void readAnswerBelow(TextAccount& parts, qsizetype from, qsizetype lineEnd, int number);
    std::optional<std::pair<qsizetype, qsizetype>> answerBelow(qsizetype lineEnd, int next) const;

    const MarkedText& marked;
    QStringView text;
    int limit;
    TextAccount account;
    qsizetype at = 0; // where the question before ended
};

// Only blanks may stand between two questions; the next one begins a line with its number.
bool Reader::readQuestion(int number)
{
    const qsizetype line = lineOfNumber(text, number, at);
    const qsizetype start = line < 0 ? text.size() : firstAfterBlanks(text, line + 1);
    if (!isBlank(text.sliced(at, start - at))) {
        refuseGap(start, number);
        return false;
    }
    account.structure(at, start, number);
    if (line < 0)
        return false;
    if (number > limit) {
        account.unread(start, number, Unread::overLimit);
        return false;
    }
    return readParts(start, number);
}

// What stands where question `number` should begin: a question of another number or without one, or
// text before the first question or after the answer of the one before.
void Reader::refuseGap(qsizetype end, int number)
{
    const qsizetype first = firstAfterBlanks(text, at);
    account.structure(at, first, number);
    if (const auto found = numberAt(text, first))
        account.unread(first, misplaced(found->value, number), Unread::question);
    else if (holdsQuestion(text.sliced(first, end - first)))
        account.unread(first, number, Unread::question);
    else if (number > 1)
        account.unread(first, number - 1, Unread::afterAnswer);
    else
        account.unread(first, number, end < text.size() ? Unread::beforeFirst : Unread::question);
}

bool Reader::readParts(qsizetype start, int number)
{
    const std::optional<TextAccount> parts = partsOf(start, number);
    const auto flaw = parts ? firstFlaw(*parts, number) : Flaw{number, Unread::question};
    if (flaw) {
        account.unread(start, flaw->question, flaw->why);
        return false;
    }
    account.append(*parts);
    return std::ranges::none_of(parts->spans(), isUnread);
}

// The question from its number to its answer; nothing when it lacks an option.
std::optional<TextAccount> Reader::partsOf(qsizetype start, int number)
{
    TextAccount parts;
    qsizetype from = separatorEnd(text, numberAt(text, start)->end);
    parts.structure(start, from, number);
    for (int index = 0; index < bankOptionCount; ++index) {
        const qsizetype option = text.indexOf(optionMarker(index), from);
        if (option < 0)
            return std::nullopt;
        parts.field(from, option, number, index);
        parts.structure(option, option + 1, number);
        from = option + 1;
    }
    readLastOption(parts, from, number);
    return parts;
}

// Without an answer line of its own, the last option runs on to the next question, and the answer is "".
void Reader::readLastOption(TextAccount& parts, qsizetype from, int number)
{
    const qsizetype answer = answerLineOf(from, number + 1);
    if (answer >= 0) {
        parts.field(from, answer, number, bankOptionCount);
        parts.structure(answer, answer + 1, number);
        readAnswer(parts, answer + 1, number);
        return;
    }
    const qsizetype next = lineOfNumber(text, number + 1, from);
    at = next < 0 ? text.size() : next;
    parts.field(from, at, number, bankOptionCount);
    parts.field(at, at, number, answerField);
}

std::optional<Flaw> Reader::firstFlaw(const TextAccount& parts, int number) const
{
    for (const TextSpan& span : parts.spans()) {
        if (const auto flaw = span.kind == TextSpan::Kind::field ? flawOf(span, number) : std::nullopt)
            return flaw;
    }
    return std::nullopt;
}

// A field that holds another question, or the options B to D one after another; an option that holds an
// answer of another notation.
std::optional<Flaw> Reader::flawOf(const TextSpan& field, int number) const
{
    if (const auto other = questionRunInto(text.sliced(field.from, field.to - field.from), number))
        return Flaw{*other, Unread::question};
    const QString written = marked.written(field.from, field.to);
    const QString stored = asCutField(written);
    if (holdsOptionsOf(stored, marked.notation()))
        return Flaw{number, Unread::question};
    const bool isOption = field.field != questionField && field.field != answerField;
    if (isOption && (holdsAnswerTag(stored, written) || holdsAnswerLine(written)))
        return Flaw{number, Unread::answerElsewhere};
    return std::nullopt;
}

// The answer tag after option D is that question's own, unless the next question, with its options,
// comes first: a question written without an answer line. Option D itself may name other options, on its
// own line as in "(D)(A)與(B)皆是" or on the lines below it.
qsizetype Reader::answerLineOf(qsizetype from, int next) const
{
    const qsizetype answer = text.indexOf(answerMarker, from);
    if (answer < 0)
        return answer;
    const QStringView beforeAnswer = text.first(answer);
    const qsizetype nextQuestion = lineOfNumber(beforeAnswer, next, from);
    const bool isOwn = nextQuestion < 0 || !beforeAnswer.sliced(nextQuestion).contains(optionMarker(0));
    return isOwn ? answer : -1;
}

// The answer stands after its tag on the same line, or alone on the line below when its own line is blank.
// Anything after it on its line is refused: an explanation, or a question without a line of its own.
void Reader::readAnswer(TextAccount& parts, qsizetype from, int number)
{
    const qsizetype lineEnd = text.indexOf('\n', from);
    const qsizetype token = firstAfterBlanks(text, from, lineEnd);
    if (token == lineEnd) {
        readAnswerBelow(parts, from, lineEnd, number);
        return;
    }
    const qsizetype length = answerLength(text.sliced(token, lineEnd - token));
    parts.structure(from, token, number);
    parts.field(token, token + length, number, answerField);
    const qsizetype leftover = firstAfterBlanks(text, token + length, lineEnd);
    parts.structure(token + length, leftover, number);
    at = lineEnd;
    if (leftover == lineEnd)
        return;
    const bool isQuestion = length > 0 && holdsQuestion(text.sliced(leftover, lineEnd - leftover));
    const bool isAnswer = length > 0 && !isQuestion;
    parts.unread(leftover, isQuestion ? number + 1 : number,
                 isAnswer ? Unread::afterAnswer : Unread::question);
}

void Reader::readAnswerBelow(TextAccount& parts, qsizetype from, qsizetype lineEnd, int number)
{
    const auto below = answerBelow(lineEnd, number + 1);
    at = below ? below->second : lineEnd;
    parts.structure(from, below ? below->first : lineEnd, number);
    parts.field(below ? below->first : lineEnd, at, number, answerField);
}

// An answer alone on its line, when the next question or the end of the text follows it.
std::optional<std::pair<qsizetype, qsizetype>> Reader::answerBelow(qsizetype lineEnd, int next) const
{
    const qsizetype token = firstAfterBlanks(text, lineEnd);
    const qsizetype tokenEnd = text.indexOf('\n', token);
    if (tokenEnd < 0)
        return std::nullopt;
    const QStringView line = text.sliced(token, tokenEnd - token).trimmed();
    if (line.isEmpty() || answerLength(line) != line.size())
        return std::nullopt;
    const qsizetype after = firstAfterBlanks(text, tokenEnd);
    const auto nextNumber = numberAt(text, after);
    const bool isFollowed = after == text.size() || (nextNumber && nextNumber->value == next);
    return isFollowed ? std::optional(std::pair(token, token + line.size())) : std::nullopt;
}

} // namespace

TextAccount readBankText(const MarkedText& text, int limit)
{
    return Reader(text, limit).read();
}

} // namespace vellinor
