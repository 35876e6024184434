// Cuts the fields of questions out of running text, one after another.
#pragma once

#include "core/questions/questionRecord.h"

namespace vellinor {

// The private-use characters with which printed papers start the options A to E.
inline constexpr std::array<QStringView, 5> optionMarkers = {u"\uE18C", u"\uE18D", u"\uE18E", u"\uE18F",
                                                             u"\uE190"};

// On one line and with its glyphs repaired, as every field is that was cut from text.
QString asCutField(QString text);

// The text must outlive the cutter.
class FieldCutter {
public:
    explicit FieldCutter(QStringView text) : remaining(text) {}

    // What lies between the first `start` and the next `end`; the rest then begins with that `end`.
    // When either is missing, so is the field, and the rest stays as it is.
    OptionalText cut(QStringView start, QStringView end);

    // What lies between two places of the rest, which then begins at `to`.
    QString cut(qsizetype from, qsizetype to);

    QStringView rest() const { return remaining; }

private:
    QStringView remaining;
};

} // namespace vellinor
