// JSON as every file of the app holds it.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <optional>

namespace vellinor {

// The object or array that the bytes spell, or null and the reason. A comma before "]" is accepted.
QJsonValue parseJson(const QByteArray& bytes, QString* reason = nullptr);

// An object or array as compact text; anything else as no bytes, which load as nothing.
QByteArray jsonBytes(const QJsonValue& table);

// A text as it is, a number in its text form; any other value counts as missing.
std::optional<QString> textOf(const QJsonValue& value);

// A number as it is, a text as the number it spells; any other value counts as missing.
std::optional<double> numberOf(const QJsonValue& value);

} // namespace vellinor
