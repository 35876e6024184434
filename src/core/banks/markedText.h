// A bank's text with one marker character in place of each option and answer tag of its notation, so that
// every notation is read alike, and each marker still knows what was typed in its place.
#pragma once

#include "core/banks/fieldCutter.h"
#include "core/banks/questionText.h"

#include <vector>

namespace vellinor {

inline constexpr QChar answerMarker = u'\u2299';

// The tags with which a text starts its options A to D and its answer.
struct Notation {
    std::array<QStringView, bankOptionCount> options;
    QStringView answer = answerTag; // "(R)" stands for the answer in every notation as well
};

// The notation of the options, as the first of the usual ones that the text holds any option of.
const Notation& notationOf(QStringView text);

// As a phone's keyboard types brackets: tried when a text cannot be read in its usual notation.
const Notation& fullWidthNotation();
bool usesFullWidth(QStringView text);

bool isOptionMarker(QChar character);
QChar optionMarker(int index);

class MarkedText {
public:
    MarkedText(QStringView written, const Notation& notation);

    QStringView text() const { return marked; }
    const Notation& notation() const { return read; }

    // What was typed between two places of the marked text.
    QString written(qsizetype from, qsizetype to) const;

private:
    struct Tag {
        qsizetype at;
        QStringView written;
    };

    QString marked;
    std::vector<Tag> tags; // in the order of the text
    const Notation& read;
};

} // namespace vellinor
