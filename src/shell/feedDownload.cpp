/*
 * Requests the correction feed when it is due and hands the reply to takeFeed, which passes the
 * body and the time of arrival to storeFeed. Each outcome ends in a log line.
 */
#include "shell/feedDownload.h"

#include "core/edition/correctionFeed.h"
#include "lib/webService.h"

#include <QDebug>

namespace vellinor {
namespace {

void takeFeed(App& app, const HttpReply& reply)
{
    // A failed request is only logged and never reaches storeFeed.
    if (!reply.isSuccess())
        qInfo().noquote() << "Network error - download failed:" << reply.errorText;
    else if (storeFeed(app.tables, app.settings, reply.body, app.platform.clock.secondsSinceEpoch()))
        qInfo("Successfully downloaded");
    else
        qInfo("The correction feed is no JSON object, or cannot be saved");
}

} // namespace

void downloadFeedIfDue(App& app)
{
    const auto interval = app.isDesktop() ? desktopFeedInterval : phoneFeedInterval;
    // The desktop and the phones have intervals of their own, so the same last download can be due
    // on one and not on the other.
    if (!isFeedDue(app.settings, app.platform.clock.secondsSinceEpoch(), interval))
        return;
    app.platform.http.send({.url = serviceAddress(app, "/apps/quiz/Tessavond/question.json"),
                            .onBegan = [] { qInfo("Progress Phase: began"); }},
                           [&app](const HttpReply& reply) { takeFeed(app, reply); });
}

} // namespace vellinor
