/*
 * Stateless helpers that convert numbers to and from text, measure texts in UTF-8 bytes and build
 * web addresses and form data.
 */
#include "core/base/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vellinor {

QString numberText(double number)
{
    // 14 digits hide binary noise: 0.1 + 0.2 gives "0.3".
    return QString::number(number, 'g', 14);
}

std::optional<double> parseNumber(const QString& text)
{
    bool parsed = false;
    const double number = text.toDouble(&parsed);
    return parsed && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

int wholePart(double number)
{
    // Half the range, so that adding two such numbers cannot overflow either.
    constexpr int limit = std::numeric_limits<int>::max() / 2;
    // NaN would pass through clamp, and casting it to int is undefined.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, -limit, limit));
}

qsizetype byteLength(const QString& text)
{
    return text.toUtf8().size();
}

QString urlEncode(QString text)
{
    // A typed "+" is already %2B when blanks become "+", so the two stay apart.
    return text.replace("\n", "\r\n").toUtf8().toPercentEncoding(" ", "-._~").replace(' ', '+');
}

QString addressUnder(const QString& base, const QString& path)
{
    return (base.endsWith('/') ? base.chopped(1) : base) + path;
}

} // namespace vellinor
