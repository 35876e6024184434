#include "core/banks/bankText.h"

#include "core/banks/fieldCutter.h"
#include "core/banks/questionText.h"

#include <algorithm>
#include <deque>
#include <map>

namespace vellinor {
namespace {

constexpr int maxQuestionsRead = 200;
constexpr QStringView answerMarker = u"\u2299";

using Notation = std::array<QStringView, bankOptionCount>;

// A text is written in the first of these that it holds any part of.
constexpr Notation notations[] = {
    {optionMarkers[0], optionMarkers[1], optionMarkers[2], optionMarkers[3]},
    {u"(A)", u"(B)", u"(C)", u"(D)"},
    {u"(1)", u"(2)", u"(3)", u"(4)"},
    {u"A.", u"B.", u"C.", u"D."},
    {u"A ", u"B ", u"C ", u"D "},
};

const Notation& notationOf(const QString& text)
{
    const auto isHeld = [&](QStringView part) { return text.contains(part); };
    const auto isUsed = [&](const Notation& notation) { return std::ranges::any_of(notation, isHeld); };
    const auto* used = std::ranges::find_if(notations, isUsed);
    return used == std::end(notations) ? notations[0] : *used;
}

// A text with markers in place of its notation, so that every notation is read alike.
class MarkedText {
public:
    explicit MarkedText(QString written) : marked(written.remove('\r') + '\n')
    {
        const Notation& notation = notationOf(marked);
        mark(answerTag.toString(), answerMarker.toString());
        for (int index = 0; index < bankOptionCount; ++index)
            mark(notation.at(index).toString(), optionMarkers.at(index).toString());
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

// The answer marker after option D is that question's own, unless the next question, with its options,
// comes first: a question written without an answer line. Option D itself may name other options, on its
// own line as in "(D)(A)與(B)皆是" or on the lines below it.
bool hasAnswerLine(QStringView rest, const QString& nextLine)
{
    const qsizetype answer = rest.indexOf(answerMarker);
    if (answer < 0)
        return false;
    const QStringView beforeAnswer = rest.first(answer);
    const qsizetype nextQuestion = beforeAnswer.indexOf(nextLine);
    return nextQuestion < 0 || !beforeAnswer.sliced(nextQuestion).contains(optionMarkers[0]);
}

// The answer may stand on the line after its marker, as long as the next question shows where it ends.
void cutLastOptionAndAnswer(FieldCutter& cutter, QuestionRecord& question, const QString& nextLine)
{
    const QStringView start = optionMarkers[bankOptionCount - 1];
    OptionalText& option = question.options[bankOptionCount - 1];
    if (hasAnswerLine(cutter.rest(), nextLine)) {
        option = cutter.cut(start, answerMarker);
        question.R = cutter.cut(answerMarker, cutter.rest().contains(nextLine) ? nextLine : QString("\n"));
    } else {
        option = cutter.rest().contains(nextLine) ? cutter.cut(start, nextLine) : cutter.cutToEnd(start);
        question.R = "";
    }
}

std::optional<QuestionRecord> cutQuestion(FieldCutter& cutter, int number)
{
    QuestionRecord question{.Q = cutter.cutAfterNumber(number, optionMarkers[0])};
    for (int index = 0; index + 1 < bankOptionCount; ++index)
        question.options.at(index) = cutter.cut(optionMarkers.at(index), optionMarkers.at(index + 1));
    cutLastOptionAndAnswer(cutter, question, '\n' + QString::number(number + 1));

    const bool isWhole = question.Q && question.optionCount() == bankOptionCount && question.R;
    return isWhole ? std::optional(question) : std::nullopt;
}

bool startsWithDigit(QStringView text)
{
    return !text.isEmpty() && text.front() >= u'0' && text.front() <= u'9';
}

// The last line of the text that begins with a number, from that number on.
std::optional<QStringView> lastNumberedLine(QStringView text)
{
    for (qsizetype at = text.size() - 1; at >= 0; --at) {
        if (text[at] == '\n' && startsWithDigit(text.sliced(at + 1)))
            return text.sliced(at + 1);
    }
    return std::nullopt;
}

// A question whose next number is missing, stands further on, or that lacks a part runs on into a later
// question: its options or answer then hold a line that begins with a number and, after it, a first
// option. Its own options may name other options, but start no line with a number before them.
std::optional<QStringView> questionRunInto(QStringView question)
{
    const QStringView first = optionMarkers[0];
    const QStringView options = question.sliced(question.indexOf(first) + first.size());
    const qsizetype otherFirst = options.lastIndexOf(first);
    return otherFirst < 0 ? std::nullopt : lastNumberedLine(options.first(otherFirst));
}

// When question `number` ran on into a later one, the first question that cannot be read: itself when it
// ran into the next one, for it lacks a part; otherwise the next one, which is missing from its place.
std::optional<int> unreadAfter(QStringView question, int number)
{
    const auto other = questionRunInto(question);
    if (!other)
        return std::nullopt;
    return other->startsWith(QString::number(number + 1)) ? number : number + 1;
}

QString cannotRead(int number)
{
    return QString("第 %1 題無法讀取，請檢查格式。").arg(number);
}

// Whether what is left of the text still holds part of a question: an option or an answer.
bool holdsQuestion(QStringView rest)
{
    const auto isHeld = [&](QStringView marker) { return rest.contains(marker); };
    return isHeld(answerMarker) ||
           std::any_of(optionMarkers.begin(), optionMarkers.begin() + bankOptionCount, isHeld);
}

std::optional<QString> unreadPart(QStringView rest, int number, int limit)
{
    if (!holdsQuestion(rest))
        return std::nullopt;
    if (number > limit)
        return QString("題數超過上限，最多只能讀取 %1 題。").arg(limit);
    return cannotRead(number);
}

QuestionRecord finished(QuestionRecord question, const MarkedText& marked, qint64 bankId, int number)
{
    question.N = ownQuestionKey(bankId, number);
    question.R = normalisedAnswer(*question.R);
    marked.unmark(*question.Q);
    for (int index = 0; index < bankOptionCount; ++index)
        marked.unmark(*question.options.at(index));
    return question;
}

BankTextReading cutQuestions(const MarkedText& marked, qint64 bankId, int limit)
{
    BankTextReading reading;
    FieldCutter cutter(marked.text());
    for (int number = 1;; ++number) {
        const QStringView rest = cutter.rest();
        auto question = number <= limit ? cutQuestion(cutter, number) : std::nullopt;
        if (!question) {
            reading.unread = unreadPart(rest, number, limit);
            return reading;
        }
        if (const auto unread = unreadAfter(rest.first(rest.size() - cutter.rest().size()), number)) {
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
    BankTextReading reading = cutQuestions(MarkedText(text), bankId, limit);
    Questions& bank = reading.bank;
    keepExplanations(bank, oldBank);
    if (!bank.empty() && !oldBank.empty())
        bank.front().fileName = oldBank.front().fileName;
    return reading;
}

} // namespace vellinor
