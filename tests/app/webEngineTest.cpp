// Real pages in the real engine, from a site on loopback.
#include "app/quizFixture.h"
#include "driver/cannedServer.h"
#include "platform/web/webView.h"

#include <QDeadlineTimer>

namespace vellinor {
namespace {

// Where the tests sample the page's colour and tap it, so whatever a test page needs tapped has to
// cover this point.
constexpr QPointF onThePage{centreX, centreY};
constexpr QColor pageColor{0, 128, 0};

struct WebEngineTest : QuizFixture {
    // Runs before a test opens the app, so the addresses are in place when it launches. The five
    // dictionaries share one host, and therefore only the path of a request tells which of them
    // was asked.
    WebEngineTest()
    {
        const QString url = site.url();
        app.edition.writeTable("addresses.json",
                               QJsonObject{{"dictionaries", QJsonArray{url, url, url, url, url}},
                                           {"webSearch", url},
                                           {"forms", url + "/form"},
                                           {"facebookGroup", ""}});
        app.documents.write("selectDic", "2");
        serve("");
    }

    // Every page is green.
    void serve(const QByteArray& html)
    {
        // The reply stands for every later request until it is replaced. The markup lands inside
        // the body, whose end tag HTML lets one omit.
        site.reply = {.body = "<!doctype html><body style='margin: 0; background: green'>" + html};
    }

    void lookUp(const QString& word)
    {
        // The question's whole text is the word itself, so the tap on that text is a tap on the
        // word.
        openRun({{.N = "1", .Q = word, .options = {"yes", "no"}, .R = "A", .EN = true}},
                {.hasWebEngine = true});
        app.tap(word);
    }

    void waitForRequest(const QString& path, int times = 1)
    {
        // At least as many, not exactly as many, because a repeated tap can send the same request
        // again.
        app.waitUntil([&] { return site.requests.count("GET " + path) >= times; });
    }

    void waitForColor(const QColor& color, QPointF point = onThePage)
    {
        // Pages are drawn asynchronously, so the colour is polled instead of being read once after
        // a load.
        app.waitUntil([&] { return app.colorAt(point) == color; });
    }

    void waitForArrows(double back, double forward)
    {
        // Both arrows use one image: the first is back, the second forward. They are looked up
        // once, so the toolbar has to stay open during the wait. An alpha of 1 marks a direction
        // that can be taken, 0.3 one that can't.
        const auto arrows = app.images("webBack.png");
        app.waitUntil([&] { return arrows.at(0)->alpha() == back && arrows.at(1)->alpha() == forward; });
    }

    // The engine drops what it is told while a page is still settling, so a user tries again.
    void repeatUntil(const Action& attempt, const std::function<bool()>& condition)
    {
        app.waitUntil([&] {
            // Checked before each attempt, so nothing is tapped once the goal is reached.
            if (!condition())
                attempt();
            // Each attempt gets up to a second to take effect. Without this inner wait every poll
            // of the outer one would tap again.
            const QDeadlineTimer pause(1s);
            app.waitUntil([&] { return condition() || pause.hasExpired(); });
            return condition();
        });
    }

    void tapThePageUntil(const std::function<bool()>& condition)
    {
        // The page may be tapped several times, so the condition must stay true once met and the
        // page must bear repeated taps.
        repeatUntil([this] { app.tapAt(onThePage); }, condition);
    }

    bool hasPage() const { return !app.all<WebView>().empty(); }

    // Constructed before the constructor's body runs, which already needs its address.
    CannedServer site;
};

TEST_F(WebEngineTest, TheToolbarWalksThroughTheHistoryOfALookUp)
{
    lookUp("femur");
    waitForColor(pageColor);
    EXPECT_THAT(site.requests, ElementsAre("GET /big5/femur"));
    // The first page of the view has nothing before or after it, so both arrows are faint.
    waitForArrows(0.3, 0.3);

    app.tapImage("webDic.png");
    // The list of dictionaries now covers the sampled point, which shows that it has opened.
    EXPECT_NE(app.colorAt(onThePage), pageColor);
    app.advance(30ms);
    app.tap("Oxford");
    waitForArrows(1, 0.3);
    waitForColor(pageColor);
    EXPECT_EQ(site.requests.last(), "GET /definition/english/femur");

    // Going back leaves one page ahead and none behind, so the alphas swap; going forward swaps
    // them again.
    app.tap(*app.images("webBack.png").at(0));
    waitForArrows(0.3, 1);
    app.tap(*app.images("webBack.png").at(1));
    waitForArrows(1, 0.3);
    app.tapImage("webClose2.png");
    EXPECT_FALSE(hasPage());
}

TEST_F(WebEngineTest, APageThatFailedCanBeReloaded)
{
    site.reply = {.status = 503};
    lookUp("femur");
    // The failing reply must have been asked for before it is replaced. Otherwise the first load
    // could already get the green page and the reload would prove nothing.
    waitForRequest("/big5/femur");
    serve("");
    // The failed load is the first request, so a second one can only come from the reload button.
    repeatUntil([&] { app.tapImage("webReflash.png"); }, [&] { return site.requests.size() > 1; });
    waitForColor(pageColor);
}

TEST_F(WebEngineTest, TheBackKeyClosesAPageThatHasTheKeyboard)
{
    // The text area fills the view, so a tap on the page focuses it. The script reports focus and
    // input as requests, which lets the test follow the page through the site's log.
    serve(R"html(<textarea style="width: 100%; height: 100vh" onfocus="fetch('/focused')"
                           oninput="fetch('/typed/' + value)"></textarea>)html");
    lookUp("femur");
    tapThePageUntil([&] { return site.requests.contains("GET /focused"); });
    app.commit("ok");
    waitForRequest("/typed/ok");

    // A single press closes the page and the keyboard together, and it must not reach the quiz
    // below, which would ask whether to end it.
    app.pressBack();
    EXPECT_FALSE(hasPage());
    EXPECT_FALSE(app.hasKeyboard());
    EXPECT_FALSE(app.shows("是否要結束測驗?"));
}

TEST_F(WebEngineTest, ALinkToANewWindowOpensInTheSameView)
{
    serve(R"(<a href="/more" target="_blank" style="display: block; height: 100vh"></a>)");
    lookUp("femur");
    tapThePageUntil([&] { return site.requests.contains("GET /more"); });
    // A lit back arrow means that the link was added to this view's own history.
    waitForArrows(1, 0.3);
}

TEST_F(WebEngineTest, APageGetsNeitherFilesNorDevices)
{
    // A tap makes the page try a file chooser, a script from the local disk, the position and
    // notifications, then report the last three outcomes as one path. For the position only error
    // code 1, permission denied, counts as refused; any other error means that permission was
    // given. The work hangs on a click because a chooser needs a user's gesture.
    const QString greedyPage = R"html(<input type="file" id="chooser" hidden><script>
        const outcome = attempt => new Promise(attempt).then(() => 'granted', () => 'refused');
        document.documentElement.onclick = async () => {
            chooser.click();
            const file = await outcome((onload, onerror) => document.body.append(
                Object.assign(document.createElement('script'), {src: 'file://%1', onload, onerror})));
            const place = await outcome((yes, no) =>
                navigator.geolocation.getCurrentPosition(yes, error => error.code == 1 ? no() : yes()));
            fetch(`/${file}/${place}/${await Notification.requestPermission()}`);
        };
    </script>)html";
    // The file exists and is a valid script, so a failure to load it can't be put down to a
    // missing file.
    app.documents.write("secret.js", "secret = 1");
    serve(greedyPage.arg(app.documents.path("secret.js")).toUtf8());
    lookUp("femur");
    tapThePageUntil([&] { return site.requests.size() > 1; });
    // Request 0 is the look-up itself; request 1 is the first report of the script.
    EXPECT_EQ(site.requests.at(1), "GET /refused/refused/denied");
}

TEST_F(WebEngineTest, AnEditionCannotPointAPageAtALocalFile)
{
    // Replaces the table from the constructor. The closing # turns whatever is appended to the
    // address into a fragment, so the path would still name the local file.
    app.edition.write("addresses.json", R"({"quizReport": "file:///etc/passwd#"})");
    openRun(numberedSet(1), {.hasWebEngine = true});
    app.tap("問題回報");
    EXPECT_THAT(app.console().filter("Not a web address: file:"), SizeIs(1));
}

TEST_F(WebEngineTest, AParkedSearchComesBackAsItWasLeft)
{
    openRun(numberedSet(2), {.hasWebEngine = true});
    app.tap("查詢問題");
    waitForColor(pageColor);
    app.tapImage("hide.png");
    EXPECT_NE(app.colorAt(onThePage), pageColor);
    app.tap("查詢問題");
    waitForColor(pageColor);

    app.tapImage("hide.png");
    app.tap("下一題");
    app.tap("查詢問題");
    waitForColor(pageColor);
    // Three openings but two requests: the parked page came back without loading, and only the
    // move to another question made a new search.
    EXPECT_THAT(site.requests,
                ElementsAre("GET /search?q=%E7%AC%AC1%E9%A1%8C", "GET /search?q=%E7%AC%AC2%E9%A1%8C"));
}

TEST_F(WebEngineTest, AFigureFillsTheWidthAndGrowsAtATap)
{
    QuestionRecord question = numbered(1);
    // A space, # and % each have a meaning in a URL, so the figure appears only if its file name
    // is escaped on the way to the page.
    question.N = "圖 #1%";
    givenFigure(question.N + ".png");
    openRun({question}, {.hasWebEngine = true});
    app.tapImage(question.N + ".png");
    const double middle = (contentHeight - 50) / 2;
    // Two units from the left edge, the figure's colour shows that it spans the width.
    waitForColor(Qt::blue, {2, middle});

    // This point lies above the figure at first, hence white, and is covered once a tap has
    // enlarged it.
    const QPointF aboveIt{centreX, middle - 100};
    EXPECT_EQ(app.colorAt(aboveIt), white);
    tapThePageUntil([&] { return app.colorAt(aboveIt) == Qt::blue; });
    app.tap("返 回");
    EXPECT_FALSE(hasPage());
}

TEST_F(WebEngineTest, EveryVisitLoadsTheFeedbackFormAnew)
{
    app.launch({.hasWebEngine = true});
    app.goTo(scene::setting);
    app.tap("意見回饋");
    waitForColor(pageColor);
    app.tap("返 回");
    app.tap("意見回饋");
    // The first visit made one request, so the second must come from the new visit and not from a
    // kept page.
    waitForRequest("/form", 2);
    app.pressBack();
    EXPECT_EQ(app.scene(), "setting");
}

} // namespace
} // namespace vellinor
