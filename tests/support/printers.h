// How a failed expectation prints Qt's values.
#pragma once

#include "core/base/json.h"

#include <ostream>

// GoogleTest finds these by argument-dependent lookup, so they stand beside the types.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toStdString() << '"';
}

inline void PrintTo(const QJsonValue& value, std::ostream* out)
{
    *out << vellinor::jsonBytes(QJsonArray{value}).sliced(1).chopped(1).toStdString();
}

inline void PrintTo(const QJsonObject& object, std::ostream* out)
{
    PrintTo(QJsonValue(object), out);
}

inline void PrintTo(const QJsonArray& array, std::ostream* out)
{
    PrintTo(QJsonValue(array), out);
}
