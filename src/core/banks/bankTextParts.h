// The small pieces that a bank's text is read from: blanks, lines that begin with a number, a number's
// separator, an answer, and tags that show a field holding more than its own text.
#pragma once

#include "core/banks/markedText.h"

namespace vellinor {

bool isBlank(QStringView text);

// The first place from `from` on, up to `to` (the end by default), that is not a blank or a line break.
qsizetype firstAfterBlanks(QStringView text, qsizetype from, qsizetype to = -1);

struct Number {
    int value;
    qsizetype end;
};

// The whole number, in digits of either width, that begins at `at`; a leading zero changes nothing.
std::optional<Number> numberAt(QStringView text, qsizetype at);

// The line break, from `from` on, before the first line that begins with the number after blanks; or -1.
qsizetype lineOfNumber(QStringView text, int number, qsizetype from);

// The numbers that begin the lines of the text after its first.
std::vector<int> lineNumbers(QStringView text);

// Where the text after a question's number begins: after its one separator, a character that is neither
// a letter, a digit nor a marker, when there is one.
qsizetype separatorEnd(QStringView text, qsizetype numberEnd);

// The four option markers one after another.
bool holdsOptions(QStringView marked);

// An answer tag, or the four options one after another: a question.
bool holdsQuestion(QStringView marked);

// The options B, C and D one after another in a field as it is stored, each in a tag of the notation read
// or as its letter in brackets of either width and case.
bool holdsOptionsOf(QStringView stored, const Notation& notation);

// An answer's tag in a field: "R" in brackets of either width anywhere once its lines are joined, or "r"
// in brackets of either width where it begins a line or only an answer's letter follows it, on its line
// or alone on the line below, as in "(r)B". Elsewhere, as in "半徑(r)", a small r is the field's own text.
bool holdsAnswerTag(QStringView stored, QStringView written);

// A line that begins with "答案" and a colon.
bool holdsAnswerLine(QStringView written);

// The length of the answer that the text begins with: one letter or digit of either width, bare or in
// brackets, or an option's tag; or a short text of its own without them, such as "#" or "(送分)". 0 when
// it begins with none.
qsizetype answerLength(QStringView text);

} // namespace vellinor
