/*
 * Looks a word up in an online dictionary, in an overlay on the display's stage. webDictionary()
 * finds the service, replaces an overlay that is still up and has the new one request the page.
 * The chooser is a child of that overlay, one screen to its right, so moving the overlay by a
 * screen's width switches between page and list. A tapped row goes through a callback to the
 * overlay, which loads the page, and the choice is then held in the settings.
 */
#include "lib/libWebView.h"

#include "core/web/dictionaries.h"
#include "lib/alert.h"
#include "lib/btn.h"
#include "lib/saving.h"
#include "lib/webToolbar.h"
#include "platform/widgets/tableView.h"

namespace vellinor {
namespace {

// Lists the services with the user's choice marked, and reports a tapped one through onChoice. It
// never moves itself: both callbacks leave that to the owner.
class DictionaryChooser : public View {
public:
    DictionaryChooser(Group& parent, App& app, Action onBack, std::function<void(int service)> onChoice);

    // Keeps a finger that bounces from choosing the row that has just appeared under it.
    void armTapGuard();

private:
    void addHeader(Action onBack);
    void addBackControl(Action onBack);
    void drawRow(Group& row, int index) const;
    void choose(int service);

    const double rowHeight = 52 * k;
    std::function<void(int service)> onChoice;
    TableView* list = nullptr;
    // True for 30 ms after armTapGuard(), during which choose() ignores taps.
    bool isHeartPress = false;
};

DictionaryChooser::DictionaryChooser(Group& parent, App& app, Action onBack,
                                     std::function<void(int service)> onChoice)
    : View(parent, app), onChoice(std::move(onChoice))
{
    addVeil(*this, grey(theme.mainBgColor)).setOnTouch([this](const Touch&) { armTapGuard(); });
    addHeader(std::move(onBack));
    list = &add<TableView>({.top = geometry.barBottom(),
                            .bottom = geometry.safeBottom(),
                            .rowCount = dictionaryServices.size(),
                            .rowHeight = rowHeight,
                            .pressedFill = brightened(theme.accent(0.2), 0.8),
                            .drawRow = [this](Group& row, int index) { drawRow(row, index); },
                            .onRowTap = [this](int index) { choose(index + 1); }});
}

void DictionaryChooser::armTapGuard()
{
    isHeartPress = true;
    after(30ms, [this] { isHeartPress = false; });
}

void DictionaryChooser::addHeader(Action onBack)
{
    add<Rect>({.x = centreX,
               .y = geometry.barBottom() / 2,
               .width = contentWidth,
               .height = geometry.barBottom() - 1,
               .fill = theme.accent()});
    add<Text>({.text = "選擇字典", .x = centreX, .y = geometry.barMiddle(), .size = 14, .font = Font::bold});
    addBackControl(std::move(onBack));
}

// Narrower and lower than the back button of a screen, with a wider arrow. The arrow lies below the middle
// of its picture, by this part of the picture's height, and is raised onto the title's line.
constexpr double backArrowDrop = 0.0835;

void DictionaryChooser::addBackControl(Action onBack)
{
    // With a bar of 40 the picture is 80 by 40 and is raised by 0.0835 * 40 = 3.34.
    const double barHeight = geometry.topBgY;
    add<Button>({.x = 20,
                 .y = geometry.barMiddle(),
                 .width = 45,
                 .height = barHeight - 1,
                 .pressedFill = theme.ink(1, 0.2),
                 .onRelease =
                     [this, onBack = std::move(onBack)] {
                         // Armed on leaving too, so a tap that follows within 30 ms chooses no
                         // row.
                         armTapGuard();
                         onBack();
                     }})
        .add<Image>({.name = "image/btnBack.png",
                     .y = -backArrowDrop * barHeight,
                     .width = 2 * barHeight,
                     .height = barHeight});
}

void DictionaryChooser::drawRow(Group& row, int index) const
{
    // Reading the choice while there is none holds service 1, so the first row is marked. A stored
    // number that names no service gives nullopt, which equals no index, and no row is marked.
    if (chosenDictionary(app.settings) == index + 1)
        row.add<Rect>({.width = contentWidth,
                       .height = rowHeight,
                       .anchor = anchor::topLeft,
                       .fill = theme.chosenRow()});
    row.add<Text>({.text = dictionaryServices.at(index).name,
                   .x = 10,
                   .y = rowHeight / 2,
                   .anchor = anchor::left,
                   .wrapWidth = 310,
                   .size = 17.6,
                   .color = theme.ink(1, 0.62)});
    // Half a unit above the row's end, so that the line stays inside the row.
    const double lineY = rowHeight - 0.5;
    row.add<Line>({.from = {0, lineY}, .to = {contentWidth, lineY}, .color = theme.divider()});
}

void DictionaryChooser::choose(int service)
{
    if (isHeartPress)
        return;
    onChoice(service);
    // Held before the rows are redrawn, as drawRow() reads the setting back.
    chooseDictionary(app.settings, service);
    armTapGuard();
    list->redrawRows();
    // A failed step drops the held choice, so drawing again moves the mark back to the stored
    // service; the page stays on the tapped one.
    afterThisStep(app, *this, [this](bool isSaved) {
        if (!isSaved)
            list->redrawRows();
    });
}

// The page, and one screen to its right the chooser.
class DictionaryOverlay : public View {
public:
    DictionaryOverlay(Group& parent, App& app, QString word);

    void show(int service);

private:
    void addToolbar();
    void showChooser();

    QString word;
    WebView* webView = nullptr;
    // Null until the list is first asked for, then kept for later visits.
    DictionaryChooser* chooser = nullptr;
};

DictionaryOverlay::DictionaryOverlay(Group& parent, App& app, QString word)
    : View(parent, app), word(std::move(word))
{
    addBackdrop(*this, transparent);
    webView = &add<WebView>({.top = webBarBottom(app)});
    addToolbar();
}

void DictionaryOverlay::show(int service)
{
    webView->request(dictionaryAddress(app.edition, service, word));
    // Brings the page back when the chooser was showing.
    setX(0);
}

void DictionaryOverlay::addToolbar()
{
    const WebTool choose{
        .icon = "lib/webView/webDic.png", .size = {16.8, 16.8}, .onRelease = [this] { showChooser(); }};
    const WebTool reload{.icon = "lib/webView/webReflash.png", .size = {32.2, 32.2}, .onRelease = [this] {
                             webView->reload();
                         }};
    const WebTool close{
        .icon = "lib/webView/webClose2.png", .size = {25.2, 20.16}, .onRelease = [this] { remove(); }};
    emplace<WebToolbar>(
        app, *webView,
        WebToolbar::Options{.face = {.image = "lib/webView/ww.png", .pressedImage = "lib/webView/ww1.png"},
                            .historyAlpha = WebToolbar::dimmed,
                            .tools = {choose, reload, close}});
}

void DictionaryOverlay::showChooser()
{
    if (!chooser) {
        const auto showPage = [this] { setX(0); };
        chooser = &emplace<DictionaryChooser>(app, showPage, [this](int service) { show(service); });
        // Its place is counted from the overlay: at contentWidth here, it stands at 0 on the
        // screen once the overlay is at -contentWidth.
        chooser->setX(contentWidth);
    }
    chooser->armTapGuard();
    setX(-contentWidth);
}

} // namespace

void webDictionary(App& app, const QString& word)
{
    // Asked before the old overlay goes, so when the choice names no service, looking up a single
    // word leaves that overlay as it was.
    const auto service = dictionaryFor(app.settings, word);
    if (!service)
        return;
    app.overlays.webGroup.remove();
    auto& overlay = app.platform.display.stage().emplace<DictionaryOverlay>(app, word);
    // Noted so that the back key can close it and the next look-up can replace it.
    app.overlays.webGroup = overlay;
    overlay.show(*service);
}

} // namespace vellinor
