/*
 * Edits one own bank through a draft that carries the bank's id, its questions and the current
 * position. The constructor fills in what the draft lacks. An edit to a question copies the bank,
 * alters the copy and passes it to store(), which lists the bank if needed, holds its file and
 * then updates the draft. Reading the current question needs a bank that is not empty, which
 * startIfNew() provides for a new one.
 */
#include "core/banks/bankEditor.h"

#include "core/banks/bankFiles.h"
#include "core/banks/bankText.h"
#include "core/banks/questionText.h"
#include "core/questions/paperList.h"

#include <algorithm>

namespace vellinor {
namespace {

constexpr int lastPosition = 201;

auto& fieldOf(auto& question, BankField field)
{
    switch (field) {
    case BankField::question:
        return question.Q;
    case BankField::answer:
        return question.R;
    case BankField::explanation:
        return question.Link;
    default:
        // Options are found by their distance from optionA, so optionB gives index 1. The four
        // must stay together and in order in BankField.
        return question.options.at(static_cast<int>(field) - static_cast<int>(BankField::optionA));
    }
}

bool isComplete(const QuestionRecord& question)
{
    return hasText(question.Q) && hasText(question.R) &&
           std::all_of(question.options.begin(), question.options.begin() + bankOptionCount, hasText);
}

QuestionRecord emptyQuestion(qint64 bankId, int position)
{
    return {.N = ownQuestionKey(bankId, position), .Q = "", .options = {"", "", "", ""}, .R = ""};
}

qint64 unusedId(const TableStore& tables, qint64 id)
{
    // A file without a list entry also blocks an id, or a new bank would take over its questions.
    // With 500 listed and a file for 501, the result is 502.
    while (findOwnBank(tables, id) || tables.directory().contains(ownBankFile(id)))
        ++id;
    return id;
}

} // namespace

bool showsFreePoint(const QuestionRecord& question)
{
    return question.R == withdrawnAnswer &&
           (std::ranges::any_of(question.options, hasText) || hasText(question.Link));
}

BankEditor::BankEditor(BankDraft& draft, TableStore& tables, qint64 now) : draft(draft), tables(tables)
{
    if (!draft.addQuestionPath)
        draft.addQuestionPath = unusedId(tables, now);
    if (!draft.quizArray)
        draft.quizArray = loadBank(tables, ownBankFile(id()));
    // An empty bank has a count of 0, and std::clamp needs an upper bound no lower than the 1
    // below it.
    draft.nowNum = std::clamp(draft.nowNum, 1, std::max(count(), 1));
}

void BankEditor::startIfNew(const SettingsStore& settings)
{
    if (!bank().empty())
        return;
    draft.quizArray = Questions{emptyQuestion(id(), 1)};
    // A bank that is listed but has no questions is not entered or counted a second time.
    if (!findOwnBank(tables, id())) {
        enterInList();
        settings.hold("myQuizNum", settings.readNumber("myQuizNum") + 1);
    }
}

void BankEditor::dropUnsaved()
{
    draft.quizArray = loadBank(tables, ownBankFile(id()));
    if (bank().empty())
        draft.quizArray = Questions{emptyQuestion(id(), 1)};
    draft.nowNum = std::clamp(draft.nowNum, 1, count());
}

QString BankEditor::title() const
{
    return findOwnBank(tables, id()).value_or(OwnBankEntry()).title;
}

QString BankEditor::field(BankField field) const
{
    return fieldOf(question(), field).value_or(QString());
}

void BankEditor::storeField(BankField field, const QString& text)
{
    QuestionRecord changed = question();
    fieldOf(changed, field) = text;
    storeQuestion(std::move(changed));
}

void BankEditor::storeQuestionText(const QString& text)
{
    storeQuestion(withQuestionText(question(), text));
}

void BankEditor::storeTitle(const QString& title)
{
    if (!findOwnBank(tables, id()))
        return;
    Questions changed = bank();
    // The title stands both in the first question and in the list, so the two are changed
    // together.
    changed.front().fileName = title;
    holdRetitledBank(tables, id(), title, changed);
    draft.quizArray = std::move(changed);
}

EditorStep BankEditor::lastQuestion(bool toFirst)
{
    if (position() == 1)
        return EditorStep::atFirst;
    draft.nowNum = toFirst ? 1 : position() - 1;
    return EditorStep::moved;
}

EditorStep BankEditor::nextQuestion(bool toLast)
{
    if (position() >= lastPosition)
        return EditorStep::atLimit;
    // A jump to the last question never appends. A single step past the end does, and only then
    // must the current question be complete: from 5 of 5, the target 6 gets a new empty question,
    // while from 3 of 5 the bank is stored as it is.
    const int target = toLast ? count() : position() + 1;
    Questions changed = bank();
    if (target > count()) {
        if (!isComplete(question()))
            return EditorStep::incomplete;
        changed.emplace_back(emptyQuestion(id(), target)).Link = "";
    }
    store(std::move(changed));
    draft.nowNum = target;
    return EditorStep::moved;
}

QString BankEditor::bulkText() const
{
    return bankText(bank());
}

BulkTextOutcome BankEditor::storeBulkText(const QString& text)
{
    BankTextReading reading = parseBankText(text, id(), bank());
    if (reading.unread)
        return {.refusal = reading.unread};
    if (!reading.bank.empty()) {
        store(std::move(reading.bank));
        draft.nowNum = 1;
    }
    // Without questions in the draft, the next editor loads them from the file. Until then bank()
    // has nothing to refer to.
    draft.quizArray.reset();
    return {};
}

void BankEditor::storeQuestion(QuestionRecord changed)
{
    Questions changedBank = bank();
    changedBank.at(position() - 1) = std::move(changed);
    store(std::move(changedBank));
}

// A bank that no list names could never be opened again, so its entry is held with it.
void BankEditor::store(Questions changed)
{
    if (!findOwnBank(tables, id()))
        enterInList();
    // Held before the move below, which takes the questions out of `changed`.
    holdBank(tables, ownBankFile(id()), changed);
    draft.quizArray = std::move(changed);
}

void BankEditor::enterInList()
{
    // Adds without looking for the id, so callers check findOwnBank() first.
    auto list = loadOwnBankList(tables);
    list.push_back({.title = untitledBank, .id = id()});
    holdBankList(tables, list);
}

} // namespace vellinor
