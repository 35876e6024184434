/*
 * Turns stored bytes into JSON values and back, and reads single values as text or as a number.
 * Reading goes through Qt, with a second attempt that forgives commas before a closing bracket.
 * Writing goes through a CBOR view of the value: jsonBytes hands the root to a writer that calls
 * itself for nested arrays and objects and appends to one string, which is used only if no lone
 * surrogate turned up on the way. The two value readers at the end lean on the number forms in
 * text.h.
 */
#include "core/base/json.h"

#include "core/base/text.h"

#include <QCborArray>
#include <QCborMap>
#include <QJsonDocument>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace vellinor {
namespace {

// Such a comma is overwritten with a blank instead of being removed, so the length stays and an
// error offset still counts in the caller's bytes. In "[1,,]" only the second comma goes, and the
// text still fails to parse.
QByteArray withoutTrailingCommas(QByteArray bytes)
{
    bool inString = false;
    // Index of a comma that only blanks have followed so far, or -1.
    qsizetype openComma = -1;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char byte = bytes.at(i);
        if (byte == '"')
            inString = !inString;
        else if (inString && byte == '\\')
            ++i;
        else if (byte == ']' && openComma >= 0)
            bytes[openComma] = ' ';

        // A blank outside a string keeps the pending comma. Any other byte replaces it, with its
        // own index if it is a comma outside a string and with -1 if not.
        if (inString || !QByteArrayView(" \t\r\n").contains(byte))
            openComma = !inString && byte == ',' ? i : -1;
    }
    return bytes;
}

// Qt's writer inserts as it goes, at the cost of a copy of all that comes before; this one appends, and
// spells every value as Qt does.
class JsonWriter {
public:
    std::string text;
    bool hasLoneSurrogate = false; // which Qt spells in its own way

    void write(const QCborValue& value)
    {
        switch (value.type()) {
        // Kept apart from doubles, so that a large integer keeps its digits: as a double,
        // 9007199254740993 would end in 2.
        case QCborValue::Integer:
            writeInteger(value.toInteger());
            break;
        case QCborValue::Double:
            writeDouble(value.toDouble());
            break;
        case QCborValue::String:
            writeText(value.toString());
            break;
        case QCborValue::True:
            text += "true";
            break;
        case QCborValue::False:
            text += "false";
            break;
        case QCborValue::Array:
            writeArray(value.toArray());
            break;
        case QCborValue::Map:
            writeObject(value.toMap());
            break;
        // Null lands here, and so does any kind that has no case above.
        default:
            text += "null";
        }
    }

    void writeArray(const QCborArray& array)
    {
        text += '[';
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (i > 0)
                text += ',';
            write(array.at(i));
        }
        text += ']';
    }

    void writeObject(const QCborMap& object)
    {
        text += '{';
        for (auto entry = object.constBegin(); entry != object.constEnd(); ++entry) {
            if (entry != object.constBegin())
                text += ',';
            writeText(entry.key().toString());
            text += ':';
            write(entry.value());
        }
        text += '}';
    }

private:
    void writeInteger(qint64 number)
    {
        // The longest qint64 takes 20 characters with its sign. to_chars adds no terminator, so
        // the end pointer sets the length.
        char digits[24];
        text.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
    }

    void writeDouble(double number)
    {
        // JSON spells neither infinity nor NaN, so both become null.
        if (std::isfinite(number))
            text += QByteArray::number(number, 'g', QLocale::FloatingPointShortest).toStdString();
        else
            text += "null";
    }

    void writeText(const QString& value)
    {
        text += '"';
        const qsizetype length = value.size();
        // Plain runs are copied whole, so the body only sees a character that needs an escape or
        // several bytes, and the next run starts after it. For é, 0xE9, the two-byte branch yields
        // C3 A9.
        for (qsizetype i = copyPlainRun(value, 0); i < length; i = copyPlainRun(value, i + 1)) {
            // A surrogate pair uses up two units: ++i below moves past the second, so that the
            // next run does not meet it alone.
            const unsigned unit = value.at(i).unicode();
            if (unit < 0x80)
                writeAscii(static_cast<char>(unit));
            else if (unit < 0x800)
                appendBytes({0xC0 | unit >> 6, 0x80 | (unit & 0x3F)});
            else if (!QChar::isSurrogate(unit))
                appendBytes({0xE0 | unit >> 12, 0x80 | (unit >> 6 & 0x3F), 0x80 | (unit & 0x3F)});
            else if (QChar::isHighSurrogate(unit) && i + 1 < length && value.at(i + 1).isLowSurrogate())
                writeCodePoint(QChar::surrogateToUcs4(unit, value.at(++i).unicode()));
            else
                hasLoneSurrogate = true;
        }
        text += '"';
    }

    static bool isPlain(QChar character)
    {
        const char16_t unit = character.unicode();
        // Within this range one UTF-16 unit is one byte of UTF-8, which lets copyPlainRun narrow
        // it with a cast.
        return unit >= 0x20 && unit < 0x80 && unit != '"' && unit != '\\';
    }

    // Copies at once the characters from the index on that need no escape, and returns where they end.
    qsizetype copyPlainRun(const QString& value, qsizetype from)
    {
        // The start may equal the length, after a last character that was not plain; the run is
        // then empty.
        const auto end = std::find_if_not(value.begin() + from, value.end(), isPlain);
        const size_t start = text.size();
        text.resize(start + (end - value.begin() - from));
        std::transform(value.begin() + from, end, text.begin() + static_cast<std::ptrdiff_t>(start),
                       [](QChar character) { return static_cast<char>(character.unicode()); });
        return end - value.begin();
    }

    void writeCodePoint(char32_t point)
    {
        // The 21 bits are split into 3, 6, 6 and 6: U+1F600 gives F0 9F 98 80.
        appendBytes({0xF0 | point >> 18, 0x80 | (point >> 12 & 0x3F), 0x80 | (point >> 6 & 0x3F),
                     0x80 | (point & 0x3F)});
    }

    void appendBytes(std::initializer_list<unsigned> bytes)
    {
        for (const unsigned byte : bytes)
            text += static_cast<char>(byte);
    }

    void writeAscii(char character)
    {
        constexpr char hex[] = "0123456789abcdef";
        switch (character) {
        case '"':
            text += "\\\"";
            break;
        case '\\':
            text += "\\\\";
            break;
        case '\b':
            text += "\\b";
            break;
        case '\f':
            text += "\\f";
            break;
        case '\n':
            text += "\\n";
            break;
        case '\r':
            text += "\\r";
            break;
        case '\t':
            text += "\\t";
            break;
        default:
            if (character >= 0x20) {
                text += character;
            } else {
                // The remaining control characters lie below 0x20 and fit in two hex digits: 0x1F
                // ends in 1f.
                text += "\\u00";
                text += hex[character >> 4];
                text += hex[character & 0xF];
            }
        }
    }
};

} // namespace

QJsonValue parseJson(const QByteArray& bytes, QString* reason)
{
    QJsonParseError error;
    auto document = QJsonDocument::fromJson(bytes);
    // Only bytes that fail as they stand pay for the scan, and the error reported is that of this
    // second attempt.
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
    if (!table.isObject() && !table.isArray())
        return {};
    JsonWriter writer;
    writer.write(QCborValue::fromJsonValue(table));
    // A lone surrogate leaves a gap in the text, so the whole table is then written again by Qt.
    if (!writer.hasLoneSurrogate)
        return QByteArray::fromStdString(writer.text);
    return table.isObject() ? QJsonDocument(table.toObject()).toJson(QJsonDocument::Compact)
                            : QJsonDocument(table.toArray()).toJson(QJsonDocument::Compact);
}

std::optional<QString> textOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    return value.isDouble() ? std::optional(numberText(value.toDouble())) : std::nullopt;
}

std::optional<double> numberOf(const QJsonValue& value)
{
    // toString() gives an empty text for a value that is no string, and that spells no number, so
    // true or null come out as nothing.
    return value.isDouble() ? value.toDouble() : parseNumber(value.toString());
}

} // namespace vellinor
