// The user's settings and small counters: one text file per key, read at the moment of use and held with
// the tables' changes.
#pragma once

#include "core/store/tableStore.h"

namespace vellinor {

class SettingsStore {
public:
    // Of the tables' directory, sharing their queue of held changes.
    explicit SettingsStore(TableStore& tables);

    // A missing key reads as "0", and is noted: that "0" is written at the end of the event if the key is
    // missing still and no change is held for it.
    QString readSetting(const QString& key) const;

    // A text that is no number counts as missing, that is as 0. So does a counter (of answers, stars, time,
    // visits) that is not a count from 0 to 2^53, whose bytes are kept as <key>.corrupt when it is replaced.
    double readNumber(const QString& key) const;
    int readInteger(const QString& key) const;

    // A step of its own, for what stands outside the app's events, such as a test: the app holds its
    // changes. A failure leaves the old value. What was held of the key is dropped.
    bool writeSetting(const QString& key, const QString& value) const;
    bool writeSetting(const QString& key, double value) const;

    // Reads back at once, and is saved with the tables' next saveHeld(), in the step that ends the event.
    void hold(const QString& key, double value, Held kind = Held::change) const;
    void hold(const QString& key, const QString& value, Held kind = Held::change) const;

private:
    std::optional<FileContent> damagedCounter(const QString& key) const;

    Directory documents;
    TableStore& tables;
};

} // namespace vellinor
