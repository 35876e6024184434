// The changes that the editor and the bulk text mode make to an own bank. Each is held for the step and
// shown in the draft at once; after a failed step, dropUnsaved() takes the draft back to the file.
#pragma once

#include "core/base/sharedState.h"
#include "core/store/settingsStore.h"
#include "core/store/tableStore.h"

namespace vellinor {

// In bytes of UTF-8.
inline constexpr int maxBankFieldBytes = 1000;
inline constexpr int maxQuickEditBytes = 600;
inline constexpr int maxBankTitleBytes = 70;

enum class BankField { question, optionA, optionB, optionC, optionD, answer, explanation };

enum class EditorStep { moved, atFirst, atLimit, incomplete };

struct BulkTextOutcome {
    std::optional<QString> refusal; // the text was not taken: why, in words for the user
};

// A withdrawn answer is announced once the question has an option or an explanation besides its text.
bool showsFreePoint(const QuestionRecord& question);

class BankEditor {
public:
    // Loads what the draft lacks. A draft without an id gets the first unused one from `now` on.
    BankEditor(BankDraft& draft, TableStore& tables, qint64 now);

    // Makes a bank without questions a listed one with an empty question. Its file waits for a first change.
    void startIfNew(const SettingsStore& settings);

    // The draft as the files hold it, at the nearest position that is there.
    void dropUnsaved();

    QString title() const; // empty when the bank is not listed
    int position() const { return draft.nowNum; }
    int count() const { return static_cast<int>(bank().size()); }
    const QuestionRecord& question() const { return bank().at(position() - 1); }
    QString field(BankField field) const;

    void storeField(BankField field, const QString& text);
    void storeQuestionText(const QString& text);
    void storeTitle(const QString& title);

    EditorStep lastQuestion(bool toFirst);
    EditorStep nextQuestion(bool toLast);

    QString bulkText() const;

    // A blank text leaves the file alone. Either way the draft is let go, to be loaded afresh, and this
    // editor is spent. A text in which a question cannot be read changes nothing, and says which.
    [[nodiscard]] BulkTextOutcome storeBulkText(const QString& text);

private:
    qint64 id() const { return *draft.addQuestionPath; }
    const Questions& bank() const { return *draft.quizArray; }
    void storeQuestion(QuestionRecord changed);
    void store(Questions changed);
    void enterInList();

    BankDraft& draft;
    TableStore& tables;
};

} // namespace vellinor
