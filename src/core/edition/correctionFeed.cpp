/*
 * Decides whether the feed is due, and stores a fetched one with its time.
 */
#include "core/edition/correctionFeed.h"

#include <cmath>

namespace vellinor {
namespace {

constexpr auto lastDownloadKey = "lastDownloadTime";

} // namespace

bool isFeedDue(const SettingsStore& settings, qint64 now, std::chrono::seconds interval)
{
    // With an interval of three days, a difference of exactly 259200 seconds is not yet due.
    return std::abs(now - settings.readNumber(lastDownloadKey)) > interval.count();
}

bool storeFeed(TableStore& tables, const SettingsStore& settings, const QByteArray& reply, qint64 now)
{
    const QJsonValue feed = parseJson(reply);
    if (!feed.isObject())
        return false;
    tables.hold({{correctionFeedFile, feed}});
    // Set after the feed, so that an exception from hold leaves the old time.
    settings.hold(lastDownloadKey, QString::number(now));
    return true;
}

} // namespace vellinor
