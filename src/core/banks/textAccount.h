// Where each character of a bank's text went: into a field of a question, into the structure around the
// fields, or nowhere. A text is read only when its account covers every character with a field or with
// structure; anything else refuses it, with an alert for the first character that went nowhere.
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace vellinor {

// What a character that went nowhere is, for the alert.
enum class Unread { question, beforeFirst, afterAnswer, answerElsewhere, overLimit };

// The question text is field 0, the options A to D are 1 to 4 and the answer is 5.
inline constexpr int questionField = 0;
inline constexpr int answerField = 5;

struct TextSpan {
    enum class Kind { structure, field, unread };

    qsizetype from = 0;
    qsizetype to = 0;
    Kind kind = Kind::structure;
    int question = 1; // where it stands, from 1
    int field = questionField;
    Unread why = Unread::question;
};

struct Refusal {
    int question;
    QString alert;
};

class TextAccount {
public:
    void structure(qsizetype from, qsizetype to, int question);
    void field(qsizetype from, qsizetype to, int question, int field);
    // Nothing can be read from `from` on.
    void unread(qsizetype from, int question, Unread why);
    void append(const TextAccount& parts);

    const std::vector<TextSpan>& spans() const { return account; }

    // The first part of a text of `size` characters that the spans do not cover with a field or with
    // structure, in words for the user; or nothing when they cover all of it, each character once.
    std::optional<Refusal> firstUnread(qsizetype size, int limit) const;

private:
    void add(TextSpan span);

    std::vector<TextSpan> account; // in the order of the text
};

} // namespace vellinor
