/*
 * Launches the app against a service and checks the stored feed, the time noted for it and the
 * number of requests made. Launches within one test share the clock and the documents, so a later
 * launch sees what an earlier one stored.
 */
#include "app/appFixture.h"
#include "driver/cannedServer.h"
#include "support/serviceProcess.h"

namespace vellinor {
namespace {

constexpr auto feed = R"({"113_1_1_1": {"R": "#"}})";

struct FeedDownloadTest : AppFixture {
    void startUp(const Launch& options)
    {
        app.launch(options);
        app.advance(100ms);
        // Checked before the replies are awaited, since the download must not cover the app while
        // it runs.
        EXPECT_FALSE(app.showsActivityIndicator());
        app.waitForReplies();
    }
};

TEST_F(FeedDownloadTest, TheFeedOfTheServiceIsStored)
{
    const ServiceProcess service(feed);
    startUp({.service = service.url()});

    EXPECT_EQ(app.documents.table("downloadedQuestions.json"), json(feed));
    EXPECT_EQ(app.documents.text("lastDownloadTime"), QString::number(app.clock.secondsSinceEpoch()));
}

TEST_F(FeedDownloadTest, AfterAMinuteOnlyTheDesktopAsksAgain)
{
    CannedServer server;
    server.reply = {.body = feed};
    startUp({.service = server.url()});
    // One second past a minute. The second launch adds no request, while the desktop launch at the
    // same moment does.
    app.advance(61s);
    startUp({.service = server.url()});
    EXPECT_THAT(server.requests, SizeIs(1));

    startUp({.device = device::desktop, .service = server.url()});
    EXPECT_THAT(server.requests, SizeIs(2));
}

TEST_F(FeedDownloadTest, AFailureIsSilentAndKeepsTheStoredFeed)
{
    CannedServer server;
    server.reply = {502, R"({"error": "bad gateway"})"};
    app.documents.write("downloadedQuestions.json", feed);
    startUp({.service = server.url()});

    EXPECT_THAT(server.requests, SizeIs(1));
    EXPECT_EQ(app.documents.text("downloadedQuestions.json"), feed);
    // A failed download does not count as one, so the time stays at 0.
    EXPECT_EQ(app.documents.text("lastDownloadTime"), "0");
    EXPECT_EQ(app.alert(), "");
}

} // namespace
} // namespace vellinor
