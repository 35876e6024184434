// The correction feed: patches to the built-in questions, which the app fetches every few days.
#pragma once

#include "core/store/settingsStore.h"
#include "core/store/tableStore.h"

#include <chrono>

namespace vellinor {

inline constexpr auto correctionFeedFile = "downloadedQuestions.json";

inline constexpr std::chrono::seconds phoneFeedInterval = std::chrono::days(3);
inline constexpr std::chrono::seconds desktopFeedInterval = std::chrono::minutes(1);

// A clock that was set back counts like one that moved on.
bool isFeedDue(const SettingsStore& settings, qint64 now, std::chrono::seconds interval);

// False when the reply is no feed or cannot be saved: the stored feed stays, and the feed stays due.
bool storeFeed(TableStore& tables, const SettingsStore& settings, const QByteArray& reply, qint64 now);

} // namespace vellinor
