// The backup id: the name of a user's backup on the web service, and so the password to it.
// It must never reach the console.
#pragma once

#include "core/store/settingsStore.h"

namespace vellinor {

// Ten symbols from the system's secure random source.
QString getUUID();

// This device's id as it is stored, if it is a usable one.
std::optional<QString> storedBackupId(const SettingsStore& settings);

// The stored id, or else a new one, held. Only once its step has worked may it be shown or used, since
// otherwise the next visit would know another.
QString ownBackupId(const SettingsStore& settings);

// The id that a user means by this text, if it can be one.
std::optional<QString> typedBackupId(const QString& text);

} // namespace vellinor
