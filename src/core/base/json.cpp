#include "core/base/json.h"

#include "core/base/text.h"

#include <QJsonDocument>

namespace vellinor {
namespace {

QByteArray withoutTrailingCommas(QByteArray bytes)
{
    bool inString = false;
    qsizetype openComma = -1;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char byte = bytes.at(i);
        if (byte == '"')
            inString = !inString;
        else if (inString && byte == '\\')
            ++i;
        else if (byte == ']' && openComma >= 0)
            bytes[openComma] = ' ';

        if (inString || !QByteArrayView(" \t\r\n").contains(byte))
            openComma = !inString && byte == ',' ? i : -1;
    }
    return bytes;
}

} // namespace

QJsonValue parseJson(const QByteArray& bytes, QString* reason)
{
    QJsonParseError error;
    auto document = QJsonDocument::fromJson(bytes);
    if (document.isNull())
        document = QJsonDocument::fromJson(withoutTrailingCommas(bytes), &error);

    if (document.isObject())
        return document.object();
    if (document.isArray())
        return document.array();
    if (reason)
        *reason = QString("%1 at byte %2").arg(error.errorString()).arg(error.offset);
    return {};
}

QByteArray jsonBytes(const QJsonValue& table)
{
    if (table.isObject())
        return QJsonDocument(table.toObject()).toJson(QJsonDocument::Compact);
    if (table.isArray())
        return QJsonDocument(table.toArray()).toJson(QJsonDocument::Compact);
    return {};
}

std::optional<QString> textOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    return value.isDouble() ? std::optional(numberText(value.toDouble())) : std::nullopt;
}

std::optional<double> numberOf(const QJsonValue& value)
{
    return value.isDouble() ? value.toDouble() : parseNumber(value.toString());
}

} // namespace vellinor
