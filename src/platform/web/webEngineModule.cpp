// Pages on Qt WebEngine, kept away from the user's files, devices and other programs.
#include "platform/web/webPage.h"

#include <QLoggingCategory>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace vellinor {
namespace {

// As large as the view allows. A tap zooms in on its spot and out again, and a drag moves the picture.
constexpr auto pictureDocument = R"html(<!doctype html>
<style>
    ::-webkit-scrollbar { display: none }
    body { margin: 0; display: flex; height: 100vh; background: white; user-select: none }
    img { flex: none; width: 100%; object-fit: contain; cursor: zoom-in }
    img.zoomed { width: 250%; margin: auto; cursor: grab }
</style>
<img id="picture" src="%1" draggable="false">
<script>
    let start, last;
    onmousedown = mouse => start = last = mouse;
    onmousemove = mouse => {
        if (mouse.buttons && last)
            scrollBy(last.x - mouse.x, last.y - mouse.y);
        last = mouse;
    };
    onclick = tap => {
        if (Math.hypot(tap.x - start.x, tap.y - start.y) < 10 && picture.classList.toggle('zoomed'))
            scrollTo((picture.width / innerWidth - 1) * tap.x, (picture.height / innerHeight - 1) * tap.y);
    };
</script>)html";

constexpr QWebEngineSettings::WebAttribute switchedOff[] = {
    QWebEngineSettings::AutoLoadIconsForPage, QWebEngineSettings::NavigateOnDropEnabled,
    QWebEngineSettings::PdfViewerEnabled, QWebEngineSettings::WebGLEnabled};

// Qt's default profile is off the record, and cancels every download that nobody accepts.
QWebEngineProfile* phoneProfile()
{
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    if (QString agent = profile->httpUserAgent(); !agent.contains("Mobile")) {
        // So that sites send the pages that they have made for narrow screens.
        profile->setHttpUserAgent(
            agent.replace("X11; Linux", "Linux; Android").replace(" Safari", " Mobile Safari"));
        profile->setHttpAcceptLanguage("zh-TW,zh;q=0.9,en;q=0.8");
    }
    return profile;
}

class ConfinedPage : public QWebEnginePage {
public:
    ConfinedPage() : QWebEnginePage(phoneProfile())
    {
        for (const auto attribute : switchedOff)
            settings()->setAttribute(attribute, false);
        settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
        connect(this, &QWebEnginePage::featurePermissionRequested, [this](const QUrl& site, Feature feature) {
            setFeaturePermission(site, feature, PermissionDeniedByUser);
        });
        connect(this, &QWebEnginePage::newWindowRequested, [this](const QWebEngineNewWindowRequest& window) {
            if (window.isUserInitiated())
                request(window.requestedUrl());
        });
    }

    void request(const QUrl& address)
    {
        if (isOnTheWeb(address))
            load(address);
        else
            qInfo("Not a web address: %s", qUtf8Printable(address.toString()));
    }

    void showPicture(const QUrl& file)
    {
        showsPicture = true;
        setHtml(QString(pictureDocument).arg(file.toString(QUrl::FullyEncoded)), file);
    }

protected:
    bool acceptNavigationRequest(const QUrl& address, NavigationType, bool isMainFrame) override
    {
        if (showsPicture)
            return address.scheme() == "data";
        return isMainFrame ? isOnTheWeb(address) : !address.isLocalFile();
    }

    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }

    // What a site's scripts print is not for the app's console.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override
    {}

private:
    static bool isOnTheWeb(const QUrl& address)
    {
        return address.scheme() == "http" || address.scheme() == "https";
    }

    bool showsPicture = false;
};

class EnginePage : public WebPage {
public:
    explicit EnginePage(const Setup& setup) : view(&setup.frame)
    {
        view.setPage(&page);
        view.setZoomFactor(setup.zoom);
        view.setContextMenuPolicy(Qt::NoContextMenu);
        view.setAcceptDrops(false);
        auto* layout = new QVBoxLayout(&setup.frame);
        layout->setContentsMargins({});
        layout->addWidget(&view);

        // The history may change a moment after the address has.
        QObject::connect(&page, &QWebEnginePage::urlChanged, &view, setup.onAddress);
        QObject::connect(&page, &QWebEnginePage::loadFinished, &view, setup.onAddress);
    }

    void request(const QString& address) override { page.request(QUrl(address)); }
    void showPicture(const QString& path) override { page.showPicture(QUrl::fromLocalFile(path)); }
    void back() override { view.back(); }
    void forward() override { view.forward(); }
    void reload() override { view.reload(); }
    bool canGoBack() const override { return page.history()->canGoBack(); }
    bool canGoForward() const override { return page.history()->canGoForward(); }

private:
    ConfinedPage page;
    QWebEngineView view;
};

} // namespace

WebPage* vellinorNewWebPage(const WebPage::Setup& setup)
{
    // The engine would start with a page of its own parameters on the console.
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    return new EnginePage(setup);
}

} // namespace vellinor
