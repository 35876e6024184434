// One question, as papers, banks and the snapshot of a run hold it. Absent and empty differ.
#pragma once

#include "core/base/json.h"

#include <array>
#include <vector>

namespace vellinor {

// Names a question everywhere: its paper id, bank id or share code, "_" and its number.
using QuestionKey = QString;

using OptionalText = std::optional<QString>;

inline constexpr int maxOptions = 13;

// Options are counted from 0 in memory: 0 is the field A.
inline QChar optionLetter(int index)
{
    return QChar('A' + index);
}

// Present and not empty.
inline bool hasText(const OptionalText& field)
{
    return field && !field->isEmpty();
}

struct QuestionRecord {
    QuestionKey N;                                // in a paper's file, only the number
    OptionalText QQ;                              // case text, shared by consecutive questions
    OptionalText Q;                               // question text
    std::array<OptionalText, maxOptions> options; // the fields A to M
    OptionalText R;                               // answer letters; "" is no key, "#" withdrawn
    OptionalText RR;                              // written answer of a recall question
    OptionalText SE;                              // ordering class
    bool EN = false;                              // English layout
    OptionalText Link;                            // explanation
    OptionalText subjectPart;                     // the field 科目
    OptionalText fileName;                        // on the first record of a bank: its title
    OptionalText Y;                               // id or share code of the bank it came from
    OptionalText From;                            // the question whose explanation it borrowed

    // The options end at the first letter that is absent.
    int optionCount() const;

    bool operator==(const QuestionRecord&) const = default;
};

using Questions = std::vector<QuestionRecord>;

// Sets a field by the name that it has in a file. An unknown name changes nothing.
void setField(QuestionRecord& question, const QString& name, const OptionalText& text);

// A field of the wrong type counts as absent, and what is no object as a record without fields.
QuestionRecord readQuestion(const QJsonValue& json);
Questions readQuestions(const QJsonArray& json);

QJsonObject toJson(const QuestionRecord& question);
QJsonArray toJson(const Questions& questions);

} // namespace vellinor
