#include "core/store/settingsStore.h"

#include "core/base/text.h"

#include <QStringDecoder>

namespace vellinor {

SettingsStore::SettingsStore(TableStore& tables) : documents(tables.directory()), tables(tables) {}

QString SettingsStore::readSetting(const QString& key) const
{
    const auto held = tables.heldText(key);
    if (const auto bytes = held ? held : documents.read(key)) {
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decode(*bytes);
        return decode.hasError() ? "0" : text;
    }
    if (!documents.contains(key))
        hold(key, 0, Held::firstRead);
    return "0";
}

double SettingsStore::readNumber(const QString& key) const
{
    return parseNumber(readSetting(key)).value_or(0);
}

int SettingsStore::readInteger(const QString& key) const
{
    return wholePart(readNumber(key));
}

bool SettingsStore::writeSetting(const QString& key, const QString& value) const
{
    tables.dropHeldText(key);
    const QByteArray bytes = value.toUtf8();
    return documents.read(key) == bytes || documents.replace(key, bytes);
}

bool SettingsStore::writeSetting(const QString& key, double value) const
{
    return writeSetting(key, numberText(value));
}

bool SettingsStore::writeTogether(const std::vector<std::pair<QString, double>>& values) const
{
    std::vector<FileContent> files;
    for (const auto& [key, value] : values) {
        tables.dropHeldText(key);
        if (QByteArray bytes = numberText(value).toUtf8(); documents.read(key) != bytes)
            files.push_back({key, std::move(bytes)});
    }
    return files.empty() || documents.replaceTogether(files);
}

void SettingsStore::hold(const QString& key, double value, Held kind) const
{
    tables.holdText(key, numberText(value).toUtf8(), kind);
}

} // namespace vellinor
