#include "core/banks/bankText.h"

#include "core/banks/bankTextReader.h"

#include <algorithm>
#include <deque>
#include <map>

namespace vellinor {
namespace {

constexpr int maxQuestionsRead = 200;

struct Reading {
    Questions bank;
    std::optional<Refusal> refusal;
};

OptionalText& fieldOf(QuestionRecord& question, int field)
{
    return field == questionField ? question.Q
           : field == answerField ? question.R
                                  : question.options.at(field - 1);
}

// The questions hold what the account stores in their fields, and nothing else.
Questions questionsOf(const TextAccount& account, const MarkedText& marked, qint64 bankId)
{
    Questions bank;
    for (const TextSpan& span : account.spans()) {
        if (span.kind != TextSpan::Kind::field)
            continue;
        if (span.question > static_cast<int>(bank.size()))
            bank.push_back({.N = ownQuestionKey(bankId, span.question)});
        const QString text = asCutField(marked.written(span.from, span.to));
        fieldOf(bank.back(), span.field) = span.field == answerField ? normalisedAnswer(text) : text;
    }
    return bank;
}

Reading readIn(const QString& written, const Notation& notation, qint64 bankId, int limit)
{
    const MarkedText marked(written, notation);
    const TextAccount account = readBankText(marked, limit);
    if (auto refusal = account.firstUnread(marked.text().size(), limit))
        return {.refusal = std::move(refusal)};
    return {.bank = questionsOf(account, marked, bankId)};
}

// A text that cannot be read in its notation may be written in full-width brackets; of two refusals, the
// one that read further names the question better.
Reading readInEither(const QString& written, qint64 bankId, int limit)
{
    Reading reading = readIn(written, notationOf(written), bankId, limit);
    if (reading.refusal && usesFullWidth(written)) {
        Reading inFullWidth = readIn(written, fullWidthNotation(), bankId, limit);
        if (!inFullWidth.refusal || inFullWidth.refusal->question > reading.refusal->question)
            reading = std::move(inFullWidth);
    }
    return reading;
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
    Reading reading = readInEither('\n' + QString(text).remove('\r') + '\n', bankId, limit);
    if (reading.refusal)
        return {.unread = reading.refusal->alert};
    Questions& bank = reading.bank;
    keepExplanations(bank, oldBank);
    if (!bank.empty() && !oldBank.empty())
        bank.front().fileName = oldBank.front().fileName;
    return {.bank = std::move(bank)};
}

} // namespace vellinor
