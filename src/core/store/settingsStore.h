// The user's settings and small counters: one text file per key, read and written at the moment of use.
#pragma once

#include "core/store/directory.h"

namespace vellinor {

class SettingsStore {
public:
    explicit SettingsStore(Directory documents);

    // A missing key is created, and reads as "0".
    QString readSetting(const QString& key) const;

    // A text that is no number counts as missing, that is as 0.
    double readNumber(const QString& key) const;
    int readInteger(const QString& key) const;

    // A failure is silent for the user and leaves the old value.
    bool writeSetting(const QString& key, const QString& value) const;
    bool writeSetting(const QString& key, double value) const;

    // The file that writeSetting() would write, for a step that saves it with others. Nothing when it
    // holds the value already.
    std::optional<FileContent> change(const QString& key, double value) const;
    std::vector<FileContent> changes(const std::vector<std::pair<QString, double>>& values) const;

    // All of the values are written or none.
    bool writeTogether(const std::vector<std::pair<QString, double>>& values) const;

private:
    Directory documents;
};

} // namespace vellinor
