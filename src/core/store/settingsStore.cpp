#include "core/store/settingsStore.h"

#include "core/base/text.h"

#include <QStringDecoder>

namespace vellinor {

SettingsStore::SettingsStore(Directory documents) : documents(std::move(documents)) {}

QString SettingsStore::readSetting(const QString& key) const
{
    if (const auto bytes = documents.read(key)) {
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decode(*bytes);
        return decode.hasError() ? "0" : text;
    }
    if (!documents.contains(key))
        writeSetting(key, 0);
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
    const QByteArray bytes = value.toUtf8();
    return documents.read(key) == bytes || documents.replace(key, bytes);
}

bool SettingsStore::writeSetting(const QString& key, double value) const
{
    return writeSetting(key, numberText(value));
}

std::optional<FileContent> SettingsStore::change(const QString& key, double value) const
{
    const QByteArray bytes = numberText(value).toUtf8();
    return documents.read(key) == bytes ? std::nullopt : std::optional<FileContent>({key, bytes});
}

std::vector<FileContent> SettingsStore::changes(const std::vector<std::pair<QString, double>>& values) const
{
    std::vector<FileContent> files;
    for (const auto& [key, value] : values) {
        if (auto changed = change(key, value))
            files.push_back(*std::move(changed));
    }
    return files;
}

bool SettingsStore::writeTogether(const std::vector<std::pair<QString, double>>& values) const
{
    const std::vector<FileContent> files = changes(values);
    return files.empty() || documents.replaceTogether(files);
}

} // namespace vellinor
