/*
 * Searches for the question that is up, in the system browser or on a page inside the quiz.
 * offerSearch goes straight to searchQuestion when the edition has no group address; otherwise it
 * opens a SearchChooser, whose web choice ends in the same function. The inner page is held in
 * formGroup, so that a parked page can be found and brought back. searchWholeQuestion is separate
 * and uses just the system browser.
 */
#include "practice/quiz/questionSearch.h"

#include "core/store/userOptions.h"
#include "core/web/questionAddresses.h"
#include "lib/btn.h"
#include "lib/webToolbar.h"

namespace vellinor {
namespace {

class SearchPage : public View {
public:
    SearchPage(Group& parent, App& app, const QString& address);
};

SearchPage::SearchPage(Group& parent, App& app, const QString& address) : View(parent, app)
{
    auto& webView = add<WebView>({.top = webBarBottom(app)});
    // The web view and the toolbar are both children of this page, so the reference that this
    // action keeps stays valid after the constructor returns.
    const WebTool reload{
        .icon = "lib/webView/webReflash.png", .size = {29.4, 30.8}, .onRelease = [&] { webView.reload(); }};
    // Parking moves the page 600 to the side and removes nothing, so formGroup stays set and
    // searchQuestion can put the page back at x 0.
    const WebTool park{.icon = "lib/webView/hide.png",
                       .size = {20.5, 20.5},
                       .alpha = 0.7,
                       .onRelease = [this] { setX(600); }};
    const WebTool close{
        .icon = "lib/webView/webClose2.png", .size = {21, 17.5}, .onRelease = [this] { remove(); }};
    const WebToolbar::Options toolbar{.face = {.fill = white, .pressedFill = grey(0.6)},
                                      .tools = {reload, park, close}};
    emplace<WebToolbar>(app, webView, toolbar).addRule(geometry.topBgY0);
    webView.request(address);
}

// For the question that is up now: the authors' arrow keys turn the page under an open chooser too.
void searchQuestion(App& app, const QuizVisit& quiz)
{
    const QString text = quiz.run.question(quiz.run.position()).Q.value_or(QString());
    // An absent text and an empty one both end here, before a browser or a page is opened.
    if (text.isEmpty())
        return;
    Handle<Group>& page = app.overlays.formGroup;
    // The order decides: the desktop searches the question bank whatever the setting says, the
    // setting "1" goes ahead of a parked page, and a parked page goes ahead of a new one.
    if (app.isDesktop()) {
        app.platform.system.openUrl(questionBankAddress(app.edition, text));
    } else if (app.settings.readSetting(option::queryBrowser.key) == "1") {
        app.platform.system.openUrl(webSearchAddress(app.edition, text));
    } else if (page) {
        page->setX(0);
        page->toFront(); // of a chooser that has opened since the page was parked
    } else {
        // page refers to formGroup itself, so this assignment is what lets the next search find
        // the page.
        page = quiz.screen.emplace<SearchPage>(app, webSearchAddress(app.edition, text));
    }
}

// Stays open under the page that it leads to.
class SearchChooser : public View {
public:
    SearchChooser(Group& parent, App& app, const QuizVisit& quiz);

private:
    static constexpr double middle = 220;

    Button& addChoice(const QString& label, double y, Action onRelease);
    void addInfoButton(double y);
};

SearchChooser::SearchChooser(Group& parent, App& app, const QuizVisit& quiz) : View(parent, app)
{
    // This action is the one place in the class that removes the chooser; the choices leave it
    // open.
    addBackdrop(*this, grey(0, 0.65), [this] { remove(); });
    add<Rect>({.x = centreX,
               .y = middle,
               .width = 180,
               .height = 140 * k * k,
               .cornerRadius = 6,
               .fill = white,
               .stroke = grey(0.5, 0.5),
               .strokeWidth = 1.5});
    // The two choices lie 50 * k apart and are 29 * k high, which leaves 21 * k between them.
    addChoice("社 團 查 詢", middle - 25 * k,
              [&app] { app.platform.system.openUrl(app.edition.facebookGroup); });
    addInfoButton(middle - 25 * k);

    // app and quiz are held by reference, so both have to outlive the chooser.
    Button& web = addChoice("網 頁 查 詢", middle + 25 * k, [&app, &quiz] { searchQuestion(app, quiz); });
    // Decided once, as the chooser opens. The question may change under it, which is why
    // searchQuestion tests the text again.
    if (!hasText(quiz.run.question(quiz.run.position()).Q)) {
        web.setEnabled(false);
        web.label().setAlpha(0.2);
    }
}

Button& SearchChooser::addChoice(const QString& label, double y, Action onRelease)
{
    return add<Button>({.label = label,
                        .x = centreX,
                        .y = y,
                        .width = 100,
                        .height = 29 * k,
                        .cornerRadius = 6,
                        .fill = grey(0.5, 0.12),
                        .pressedFill = grey(0.5, 0.3),
                        .labelColor = black,
                        .onRelease = std::move(onRelease)});
}

void SearchChooser::addInfoButton(double y)
{
    const auto explain = [this] {
        app.platform.dialogs.showAlert({.title = "關於社團查詢",
                                        .message = "進入社團後，有不會的地方，歡迎在社團中發問。",
                                        .buttons = {"OK"}});
    };
    add<Button>({.x = 229, .y = y, .width = 30, .height = 30 * k, .onRelease = explain})
        .add<Image>(
            {.name = "images/info.png", .width = 14, .height = 14 * k, .tint = grey(0.5), .alpha = 0.4});
}

} // namespace

void offerSearch(App& app, const QuizVisit& quiz)
{
    if (app.edition.facebookGroup.isEmpty())
        searchQuestion(app, quiz);
    else
        quiz.screen.emplace<SearchChooser>(app, quiz);
}

void searchWholeQuestion(App& app, const QuestionRecord& question)
{
    // Does nothing while formGroup holds a page, and a parked page counts too.
    if (!app.overlays.formGroup)
        app.platform.system.openUrl(webSearchAddress(app.edition, wholeQuestionText(question)));
}

} // namespace vellinor
