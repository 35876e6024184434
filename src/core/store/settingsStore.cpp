/*
 * Turns settings into text or numbers and passes writes to the table store, either at once or
 * held. A read takes the held text first, then the file, then "0", so a held value is seen before
 * it reaches the disk. Counters get a stricter check, and stored bytes that fail it are copied
 * aside along with the value that replaces them.
 */
#include "core/store/settingsStore.h"

#include "core/base/text.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace vellinor {
namespace {

// The app's counters, which only grow from 0.
constexpr std::array<QStringView, 7> counters = {u"sumUsedTime",   u"sumRightNum",    u"sumAllNum",
                                                 u"rewardStarNum", u"rewardStarNum1", u"openTimes",
                                                 u"myQuizNum"};

// The last whole number that a double holds exactly.
constexpr double largestCount = 9007199254740992.0;

bool isCounter(const QString& key)
{
    return std::ranges::find(counters, QStringView(key)) != counters.end();
}

std::optional<double> countIn(const QString& text)
{
    const auto number = parseNumber(text);
    // Above 2^53 a step of 1 can be lost: 2^53 + 1 rounds back to 2^53.
    return number && *number >= 0 && *number <= largestCount ? number : std::nullopt;
}

} // namespace

// The copied directory shares its step count with the table store, which is kept by reference and
// must outlive this object.
SettingsStore::SettingsStore(TableStore& tables) : documents(tables.directory()), tables(tables) {}

QString SettingsStore::readSetting(const QString& key) const
{
    const auto held = tables.heldText(key);
    if (const auto bytes = held ? held : documents.read(key)) {
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decode(*bytes);
        return decode.hasError() ? "0" : text;
    }
    // A file that is there but cannot be read also gives "0", but is not noted, so no default is
    // queued for it.
    if (!documents.contains(key))
        tables.noteMissingSetting(key);
    return "0";
}

double SettingsStore::readNumber(const QString& key) const
{
    const QString text = readSetting(key);
    return (isCounter(key) ? countIn(text) : parseNumber(text)).value_or(0);
}

int SettingsStore::readInteger(const QString& key) const
{
    return wholePart(readNumber(key));
}

bool SettingsStore::writeSetting(const QString& key, const QString& value) const
{
    std::vector<FileContent> files{{key, value.toUtf8()}};
    // No copy is needed when the write would leave the stored bytes as they are.
    if (auto copy = damagedCounter(key); copy && documents.read(key) != files.front().bytes)
        files.push_back(std::move(*copy));
    return tables.saveTexts(files);
}

bool SettingsStore::writeSetting(const QString& key, double value) const
{
    return writeSetting(key, numberText(value));
}

void SettingsStore::hold(const QString& key, double value, Held kind) const
{
    hold(key, numberText(value), kind);
}

void SettingsStore::hold(const QString& key, const QString& value, Held kind) const
{
    // A first-read default needs no copy, since it is written only while the file is missing.
    if (const auto copy = damagedCounter(key); copy && kind == Held::change)
        tables.holdText(copy->name, copy->bytes);
    tables.holdText(key, value.toUtf8(), kind);
}

// A counter's stored bytes that are no count, to be kept beside it before it is replaced.
std::optional<FileContent> SettingsStore::damagedCounter(const QString& key) const
{
    const auto bytes = isCounter(key) ? documents.read(key) : std::nullopt;
    if (!bytes || bytes->isEmpty() || countIn(QString::fromUtf8(*bytes)))
        return std::nullopt;
    return FileContent{tables.damagedCopyName(key, *bytes), *bytes};
}

} // namespace vellinor
