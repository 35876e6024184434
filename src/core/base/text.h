// The text forms of numbers, and texts measured and encoded as the stored data and the web expect.
#pragma once

#include <QString>

#include <optional>

namespace vellinor {

// At most 14 significant digits and no trailing zeros: "1", "0.95", "16.5".
QString numberText(double number);

// The finite decimal number that the text spells, blanks around it aside.
std::optional<double> parseNumber(const QString& text);

// The whole part of a number from outside, held within the range of an int.
int wholePart(double number);

// Limits count bytes of UTF-8, so a Chinese character counts 3.
qsizetype byteLength(const QString& text);

// Form encoding: a blank becomes "+", and all else but ASCII letters and digits is escaped.
QString urlEncode(QString text);

// `path` begins with "/", and the base address may end in one.
QString addressUnder(const QString& base, const QString& path);

} // namespace vellinor
