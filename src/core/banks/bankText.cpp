#include "core/banks/bankText.h"

#include "core/banks/fieldCutter.h"
#include "core/banks/questionText.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <map>

namespace vellinor {
namespace {

constexpr int maxQuestionsRead = 200;
constexpr QStringView answerMarker = u"\u2299";

struct Notation {
    std::array<QStringView, bankOptionCount> options;
    QStringView answer = answerTag; // "(R)" stands for the answer in every notation as well
};

// A text is written in the first of these that it holds any option of.
constexpr Notation notations[] = {
    {{optionMarkers[0], optionMarkers[1], optionMarkers[2], optionMarkers[3]}},
    {{u"(A)", u"(B)", u"(C)", u"(D)"}},
    {{u"(1)", u"(2)", u"(3)", u"(4)"}},
    {{u"A.", u"B.", u"C.", u"D."}},
    {{u"A ", u"B ", u"C ", u"D "}},
};

// As a phone's keyboard types brackets in full width. A text in them often holds a letter and a blank as
// well ("B 型肝炎"), which the first notations take for options, so they are tried on their own.
constexpr Notation fullWidth = {{u"（A）", u"（B）", u"（C）", u"（D）"}, u"（R）"};

bool isUsed(const Notation& notation, const QString& text)
{
    return std::ranges::any_of(notation.options, [&](QStringView part) { return text.contains(part); });
}

const Notation& notationOf(const QString& text)
{
    const auto* used =
        std::ranges::find_if(notations, [&](const Notation& notation) { return isUsed(notation, text); });
    return used == std::end(notations) ? notations[0] : *used;
}

// A text with markers in place of its notation, so that every notation is read alike.
class MarkedText {
public:
    MarkedText(QString written, const Notation& notation) : marked(std::move(written))
    {
        for (const QStringView tag : {answerTag, notation.answer})
            mark(tag.toString(), answerMarker.toString());
        for (int index = 0; index < bankOptionCount; ++index)
            mark(notation.options.at(index).toString(), optionMarkers.at(index).toString());
    }

    QStringView text() const { return marked; }

    // A marker inside a field started nothing, so the field gets back what was written there.
    void unmark(QString& field) const
    {
        for (const auto& [marker, written] : writtenForms)
            field.replace(marker, written);
    }

private:
    void mark(const QString& written, const QString& marker)
    {
        if (!marked.contains(marker))
            writtenForms[marker] = written;
        marked.replace(written, marker);
    }

    QString marked;
    std::map<QString, QString> writtenForms;
};

bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

bool isDigitAt(QStringView text, qsizetype at)
{
    return at >= 0 && at < text.size() && isDigit(text[at]);
}

// Where the number stands from `from` on as a whole number, and not as a part of a longer one; or -1.
qsizetype placeOfNumber(QStringView text, int number, qsizetype from = 0)
{
    const QString digits = QString::number(number);
    for (qsizetype at = text.indexOf(digits, from); at >= 0; at = text.indexOf(digits, at + 1)) {
        if (!isDigitAt(text, at - 1) && !isDigitAt(text, at + digits.size()))
            return at;
    }
    return -1;
}

// The line break before the first line that begins with the number, from `from` on; or -1.
qsizetype lineOfNumber(QStringView text, int number, qsizetype from = 0)
{
    const QString line = '\n' + QString::number(number);
    for (qsizetype at = text.indexOf(line, from); at >= 0; at = text.indexOf(line, at + 1)) {
        if (!isDigitAt(text, at + line.size()))
            return at;
    }
    return -1;
}

// A question's number begins a line. Only when no line begins with it does it count wherever it stands.
qsizetype placeOfQuestion(QStringView text, int number)
{
    const qsizetype line = lineOfNumber(text, number);
    return line < 0 ? placeOfNumber(text, number) : line + 1;
}

// The number that the text begins with, if any.
std::optional<int> leadingNumber(QStringView text)
{
    qsizetype digits = 0;
    while (isDigitAt(text, digits))
        ++digits;
    if (digits == 0)
        return std::nullopt;
    bool isNumber = false;
    const int number = text.first(digits).toInt(&isNumber);
    return isNumber ? number : std::numeric_limits<int>::max();
}

// The numbers that begin the lines of the text after its first.
std::vector<int> lineNumbers(QStringView text)
{
    std::vector<int> numbers;
    for (qsizetype at = text.indexOf('\n'); at >= 0; at = text.indexOf('\n', at + 1)) {
        if (const auto number = leadingNumber(text.sliced(at + 1)))
            numbers.push_back(*number);
    }
    return numbers;
}

// What follows the first `start`, up to the line of question `next`, or else up to the next `orElse` (with
// none, to the end of the text).
OptionalText cutToQuestion(FieldCutter& cutter, QStringView start, int next, QStringView orElse = {})
{
    const QStringView rest = cutter.rest();
    const qsizetype startAt = rest.indexOf(start);
    if (startAt < 0)
        return std::nullopt;
    const qsizetype from = startAt + start.size();
    qsizetype to = lineOfNumber(rest, next, from);
    if (to < 0)
        to = orElse.isEmpty() ? rest.size() : rest.indexOf(orElse, from);
    return to < 0 ? OptionalText() : cutter.cut(from, to);
}

// From the one character after the number to the first option, unless that option begins there.
OptionalText cutQuestionText(FieldCutter& cutter, qsizetype numberAt, int number)
{
    const QStringView rest = cutter.rest();
    const qsizetype separator = numberAt < 0 ? numberAt : numberAt + QString::number(number).size();
    const qsizetype to = separator < 0 ? separator : rest.indexOf(optionMarkers[0], separator);
    if (to < 0)
        return std::nullopt;
    const int separatorSize = rest[separator].isHighSurrogate() ? 2 : 1;
    return cutter.cut(std::min(separator + separatorSize, to), to);
}

// The answer marker after option D is that question's own, unless the next question, with its options,
// comes first: a question written without an answer line. Option D itself may name other options, on its
// own line as in "(D)(A)與(B)皆是" or on the lines below it.
bool hasAnswerLine(QStringView rest, int next)
{
    const qsizetype answer = rest.indexOf(answerMarker);
    if (answer < 0)
        return false;
    const QStringView beforeAnswer = rest.first(answer);
    const qsizetype nextQuestion = lineOfNumber(beforeAnswer, next);
    return nextQuestion < 0 || !beforeAnswer.sliced(nextQuestion).contains(optionMarkers[0]);
}

// The answer may stand on the line after its marker, as long as the next question shows where it ends.
void cutLastOptionAndAnswer(FieldCutter& cutter, QuestionRecord& question, int next)
{
    const QStringView start = optionMarkers[bankOptionCount - 1];
    OptionalText& option = question.options[bankOptionCount - 1];
    if (hasAnswerLine(cutter.rest(), next)) {
        option = cutter.cut(start, answerMarker);
        question.R = cutToQuestion(cutter, answerMarker, next, u"\n");
    } else {
        option = cutToQuestion(cutter, start, next);
        question.R = "";
    }
}

std::optional<QuestionRecord> cutQuestion(FieldCutter& cutter, qsizetype numberAt, int number)
{
    QuestionRecord question{.Q = cutQuestionText(cutter, numberAt, number)};
    for (int index = 0; index + 1 < bankOptionCount; ++index)
        question.options.at(index) = cutter.cut(optionMarkers.at(index), optionMarkers.at(index + 1));
    cutLastOptionAndAnswer(cutter, question, number + 1);

    const bool isWhole = question.Q && question.optionCount() == bankOptionCount && question.R;
    return isWhole ? std::optional(question) : std::nullopt;
}

// Where question `expected` should stand, a line begins with `found`. When that number came before, used
// twice or out of order, that question is the one that cannot be read; otherwise `expected` is missing.
int misplaced(std::optional<int> found, int expected)
{
    return found && *found >= 1 && *found < expected ? *found : expected;
}

std::optional<int> firstOf(const std::vector<int>& numbers)
{
    return numbers.empty() ? std::nullopt : std::optional(numbers.front());
}

// A question whose next number is missing, stands further on, or that lacks a part runs on into a later
// question: its options or answer then hold a line that begins with a number and, after it, a first
// option. Its own options may name other options, but start no line with a number before them. Gives the
// numbers of the lines that it runs over.
std::vector<int> questionsRunInto(QStringView question)
{
    const QStringView first = optionMarkers[0];
    const QStringView options = question.sliced(question.indexOf(first) + first.size());
    const qsizetype otherFirst = options.lastIndexOf(first);
    return otherFirst < 0 ? std::vector<int>() : lineNumbers(options.first(otherFirst));
}

// The question itself lacks a part when it ran into the next one. Otherwise that one is missing, unless a
// number came twice or out of order. A line of a passage in a later question may begin with any number,
// such as a year, so the last line run over names the question only when the next one is not among them.
std::optional<int> unreadRunInto(QStringView question, int number)
{
    const std::vector<int> numbers = questionsRunInto(question);
    if (numbers.empty())
        return std::nullopt;
    return std::ranges::count(numbers, number + 1) ? number : misplaced(numbers.back(), number + 1);
}

// An answer that holds a number and, after it, a first option holds the question that follows it on its line.
bool answerRunsOn(QStringView answer)
{
    const qsizetype option = answer.indexOf(optionMarkers[0]);
    return option > 0 && std::ranges::any_of(answer.first(option), isDigit);
}

bool isBlank(QStringView text)
{
    return std::ranges::all_of(text, [](QChar c) { return c.isSpace(); });
}

// Question `number` was cut, from its number on; what lies before it is dropped. The first question that
// cannot be read when something is: text between two questions, which is a question out of its place, or
// a later question that this one ran into.
std::optional<int> unreadAround(QStringView before, QStringView question, const QString& answer, int number)
{
    if (number > 1 && !isBlank(before))
        return misplaced(firstOf(lineNumbers(before)), number);
    if (const auto unread = unreadRunInto(question, number))
        return unread;
    if (answerRunsOn(answer))
        return number + 1;
    return std::nullopt;
}

QString cannotRead(int number)
{
    return QString("第 %1 題無法讀取，請檢查格式。").arg(number);
}

// Whether what is left of the text still holds part of a question: an option, an answer, or the line of
// the question that was looked for.
bool holdsQuestion(QStringView rest, int number)
{
    const auto isHeld = [&](QStringView marker) { return rest.contains(marker); };
    return isHeld(answerMarker) ||
           std::any_of(optionMarkers.begin(), optionMarkers.begin() + bankOptionCount, isHeld) ||
           lineOfNumber(rest, number) >= 0;
}

// What is left where question `number` could not be read is lost unless the text is refused: when it holds
// part of a question, and from a text that yields no question at all, when anything was typed.
std::optional<QString> unreadPart(QStringView rest, int number, int limit)
{
    if (number == 1 ? isBlank(rest) : !holdsQuestion(rest, number))
        return std::nullopt;
    if (number > limit)
        return QString("題數超過上限，最多只能讀取 %1 題。").arg(limit);
    return cannotRead(misplaced(firstOf(lineNumbers(rest)), number));
}

QuestionRecord finished(QuestionRecord question, const MarkedText& marked, qint64 bankId, int number)
{
    question.N = ownQuestionKey(bankId, number);
    marked.unmark(*question.Q);
    for (int index = 0; index < bankOptionCount; ++index)
        marked.unmark(*question.options.at(index));
    marked.unmark(*question.R);
    question.R = normalisedAnswer(*question.R);
    return question;
}

BankTextReading cutQuestions(const MarkedText& marked, qint64 bankId, int limit)
{
    BankTextReading reading;
    FieldCutter cutter(marked.text());
    for (int number = 1;; ++number) {
        const QStringView rest = cutter.rest();
        const qsizetype numberAt = placeOfQuestion(rest, number);
        auto question = number <= limit ? cutQuestion(cutter, numberAt, number) : std::nullopt;
        if (!question) {
            reading.unread = unreadPart(rest, number, limit);
            return reading;
        }
        const QStringView written = rest.first(rest.size() - cutter.rest().size());
        if (const auto unread =
                unreadAround(written.first(numberAt), written.sliced(numberAt), *question->R, number)) {
            reading.unread = cannotRead(*unread);
            return reading;
        }
        reading.bank.push_back(finished(std::move(*question), marked, bankId, number));
    }
}

// The question's text and options as they come out of a bank's text.
QString wordingOf(const QuestionRecord& question)
{
    QString wording = asCutField(question.Q.value_or(QString()));
    for (int index = 0; index < bankOptionCount; ++index)
        wording += '\n' + asCutField(question.options.at(index).value_or(QString()));
    return wording;
}

// Questions with the same wording are paired in their order, so that each keeps its own explanation.
void keepExplanations(Questions& bank, const Questions& oldBank)
{
    std::map<QString, std::deque<OptionalText>> explanations;
    for (const auto& old : oldBank)
        explanations[wordingOf(old)].push_back(old.Link);

    for (auto& question : bank) {
        auto& candidates = explanations[wordingOf(question)];
        if (!candidates.empty())
            question.Link = candidates.front();
        if (candidates.size() > 1)
            candidates.pop_front();
    }
}

} // namespace

QuestionKey ownQuestionKey(qint64 bankId, int position)
{
    return QString("%1_%2").arg(bankId).arg(position);
}

QString bankText(const Questions& bank)
{
    QString text;
    int number = 0;
    for (const auto& question : bank)
        text += QString::number(++number) + '.' + questionText(question) + '\n';
    return text;
}

BankTextReading parseBankText(const QString& text, qint64 bankId, const Questions& oldBank)
{
    const int limit = std::max(maxQuestionsRead, static_cast<int>(oldBank.size()));
    const QString written = '\n' + QString(text).remove('\r') + '\n';
    BankTextReading reading = cutQuestions(MarkedText(written, notationOf(written)), bankId, limit);
    if (reading.unread && isUsed(fullWidth, written)) {
        BankTextReading inFullWidth = cutQuestions(MarkedText(written, fullWidth), bankId, limit);
        if (!inFullWidth.unread || inFullWidth.bank.size() > reading.bank.size())
            reading = std::move(inFullWidth);
    }
    Questions& bank = reading.bank;
    keepExplanations(bank, oldBank);
    if (!bank.empty() && !oldBank.empty())
        bank.front().fileName = oldBank.front().fileName;
    return reading;
}

} // namespace vellinor
