/*
 * Drives the app by tapping the texts and images it shows, and calls shoot with a name at each
 * stop. Every visit function is one area that starts from the home screen; the helpers among them
 * hold steps that come up again. The order of steps inside an area is binding, since a tap counts
 * on the screen that the one before it opened.
 */
#include "screenshots/tour.h"

#include "platform/web/webView.h"

namespace vellinor {
namespace {

constexpr auto firstSubject = "基礎醫學";
constexpr auto newestPaper = "113年第1次考古題";
constexpr QPointF besidePanel{10, 470};

// A point on the row with this label, x choosing what is hit: on the paper list 300 brings up the
// stars, 250 the heart and 205 the note. The scroll has to come first, as it moves the row whose
// height is then read.
QPointF onRow(AppDriver& app, const QString& label, double x)
{
    app.scrollTo(label);
    return {x, app.text(label).screenBounds().center().y()};
}

void closePanel(AppDriver& app)
{
    app.tapAt(besidePanel);
    app.advance(1s);
}

void goBack(AppDriver& app)
{
    app.tapImage("image/btnBack.png");
}

void openCategory(AppDriver& app, const QString& category)
{
    app.tapImage("images/customIcon.png");
    app.tap(category);
}

void openPaper(AppDriver& app, const QString& subject = firstSubject, const QString& paper = newestPaper)
{
    app.tap(subject);
    app.tap(paper);
}

void openSetting(AppDriver& app, const QString& label)
{
    // Already there when visitSettings comes back from one entry to open the next.
    if (app.scene() != "setting")
        app.tapImage("images/btnSetting.png");
    app.tapAt(onRow(app, label, 278));
}

void tapStarTotal(AppDriver& app)
{
    app.tapAt({280, app.context().geometry.barMiddle()});
}

void openTools(AppDriver& app)
{
    openSetting(app, "主題顏色");
    tapStarTotal(app);
}

const QuestionRecord& questionOnScreen(const AppDriver& app)
{
    const RunState& run = app.context().run;
    // nowNum222 counts from one, so question 1 is at index 0.
    return run.quizArray.at(run.nowNum222 - 1);
}

// Taps on to the next question until the one with this key is on screen, and taps nothing if it is
// there already. It only goes forward, which is why visitQuestionPages asks for 113_1_2_7 before
// 113_1_2_9. In a run of ten questions it throws once ten taps have not brought up the key, rather
// than tap on for ever.
void turnTo(AppDriver& app, const QuestionKey& key)
{
    for (size_t left = app.context().run.quizArray.size(); questionOnScreen(app).N != key; --left) {
        if (left == 0)
            throw std::runtime_error("the run has no question " + key.toStdString());
        app.tap("下一題");
    }
    app.advance(1s);
}

// Looks for each label only when its turn comes, so a button that an earlier tap brings up is
// found as well. The labels therefore belong in the order in which the app shows them.
void tapThoseShown(AppDriver& app, const QStringList& labels)
{
    for (const QString& label : labels) {
        if (app.shows(label))
            app.tap(label);
    }
}

// A view is of one colour until its page has been painted.
void waitForPage(AppDriver& app)
{
    const QRectF page = app.all<WebView>().back()->screenBounds();
    // Needs a page that, once painted, differs in colour between its centre and a spot 4 below its
    // top.
    app.waitUntil([&] {
        const QColor top = app.colorAt({centreX, page.top() + 4});
        return app.colorAt(page.center()) != top;
    });
}

void visitCatalogue(AppDriver& app, const Shoot& shoot)
{
    shoot("home");
    app.tapImage("images/customIcon.png");
    shoot("categories");
    app.tap(twoYearCategory);
    shoot("home-entrance");
    app.tap("護理類 專業科目(一)");
    app.tapImage("images/statisticsIcon.png");
    shoot("papers-entrance");
    // Has to be written before the step back, after which the rating is shot.
    app.documents.write("openTimes", "99");
    goBack(app);
    shoot("rating");
}

void visitPaperList(AppDriver& app, const Shoot& shoot)
{
    app.tap(firstSubject);
    shoot("papers");
    // The hint is shot while the row is held down, the panel once it is let go.
    app.press(onRow(app, newestPaper, 300));
    shoot("star-hint");
    app.release();
    shoot("star-panel");
    app.tap("重置星星數量");
    shoot("native-alert");
    app.tap("NO");
    // Each round first closes the panel left open before it, in the first round that of the stars,
    // so the last one is closed after the loop.
    for (const auto& [x, name] : {std::pair(250, "heart-panel"), {205, "note-panel"}}) {
        closePanel(app);
        app.tapAt(onRow(app, newestPaper, x));
        shoot(name);
    }
    closePanel(app);
    app.tapImage("images/statisticsIcon.png");
    shoot("history");
}

void visitQuiz(AppDriver& app, const Shoot& shoot)
{
    openPaper(app);
    shoot("question");
    app.tap("胸骨");
    tapThoseShown(app, {"解析"});
    shoot("explanation");
    app.tapImage("lib/notebook/note00.png");
    shoot("note");
    app.tap("隱藏本題");
    app.tap(app.input());
    app.type("舌骨也是");
    shoot("note-editing");
    app.tap("儲存");
    closePanel(app);
    app.tap("查詢問題");
    shoot("search-chooser");
    closePanel(app);
    goBack(app);
    tapThoseShown(app, {"YES"});
    shoot("papers-unfinished");
}

void visitResult(AppDriver& app, const Shoot& shoot)
{
    openPaper(app);
    // Eight answers with 47 seconds before each make 376 seconds by the time the run ends.
    for (const QChar letter : QString("CADBABBD")) {
        app.advance(47s);
        app.tap(QString("(%1)").arg(letter));
        app.tap("下一題");
    }
    app.tap("結束測驗");
    shoot("end-question");
    app.tap("YES");
    app.advance(3s);
    shoot("result");
}

void visitSampleQuestions(AppDriver& app, const Shoot& shoot)
{
    const struct {
        const char* name;
        const char* subject;
        const char* key;
        const char* paper = newestPaper;
    } samples[] = {{"explanation-figure", firstSubject, "113_1_1_6"},
                   {"figure-above", firstSubject, "113_1_1_7"},
                   {"several-answers", firstSubject, "113_1_1_9"},
                   {"recall", firstSubject, "113_1_1_10"},
                   {"fractions", "基本護理學", "113_1_2_6"},
                   {"figure-below", "基本護理學", "113_1_2_7"},
                   {"two-options", "基本護理學", "113_1_2_8"},
                   {"english-blank", "基本護理學", "113_1_2_9"},
                   {"english-gaps", "基本護理學", "111030_2102_10", "111年第1次考古題"},
                   {"case-text", "內外科護理學", "113_1_3_6"},
                   {"superscripts", "內外科護理學", "113_1_3_9"},
                   {"chart", "產兒科護理學", "113_1_4_7"},
                   {"five-options", "產兒科護理學", "113_1_4_8"},
                   {"subject-part", "精神科與社區衛生護理學", "113_1_5_6"},
                   {"figure-options", "精神科與社區衛生護理學", "113_1_5_8"}};
    for (const auto& [name, subject, key, paper] : samples) {
        openPaper(app, subject, paper);
        turnTo(app, key);
        shoot(name);
        // The samples are answered in different ways, so this lists the buttons for all of them,
        // in the order they are needed.
        tapThoseShown(app, {"(A)", "送出", "顯示答案", "記得", "解析"});
        shoot(name + QString("-answered"));
        // Two steps back, to the papers and then home, where openPaper begins for the next sample.
        // YES answers the question that may come up when a run is left unfinished.
        goBack(app);
        tapThoseShown(app, {"YES"});
        goBack(app);
    }
}

void visitAuthorsTools(AppDriver& app, const Shoot& shoot)
{
    if (!app.context().isDesktop())
        return;
    openPaper(app);
    app.tap("增加解析");
    shoot("explanation-editor");
    app.tap("符號");
    shoot("symbols");
}

void visitQuestionPages(AppDriver& app, const Shoot& shoot)
{
    // For screens with a web page, which could otherwise be shot blank.
    const auto shootPage = [&](const QString& name) {
        waitForPage(app);
        shoot(name);
    };
    openPaper(app, "基本護理學");
    turnTo(app, "113_1_2_7");
    app.tapImage("113_1_2_7.png");
    shootPage("enlarged-figure");
    app.tap("返 回");
    turnTo(app, "113_1_2_9");
    app.tap("swallowing");
    shootPage("look-up");
    app.tapImage("webDic.png");
    shoot("dictionaries");
    goBack(app);
    app.tapImage("webClose2.png");
    if (app.context().isDesktop())
        return;
    app.tap("問題回報");
    shootPage("report");
    app.tap("返 回");
    app.tap("查詢問題");
    app.tap("網 頁 查 詢");
    shootPage("search");
}

void visitDownloadedBanks(AppDriver& app, const Shoot& shoot)
{
    openCategory(app, bankCategory);
    shoot("home-banks");
    app.tap(downloadedBanksSubject);
    shoot("downloaded-banks");
    app.tapAt(onRow(app, "讀書會第三週", 300));
    shoot("downloaded-bank-panel");
    closePanel(app);
    app.tap("+");
    app.advance(1s);
    app.type("314");
    shoot("bank-code");
    app.tap("送出");
    shoot("activity-indicator");
}

void openBankEditor(AppDriver& app, const Shoot& shoot)
{
    openCategory(app, bankCategory);
    app.tap(ownBanksSubject);
    shoot("own-banks");
    app.tapImage("images/edit.png");
    shoot("bank-menu");
    app.tap("修改試題");
}

void visitBankEditor(AppDriver& app, const Shoot& shoot)
{
    openBankEditor(app, shoot);
    shoot("bank-editor");
    for (const auto& [opener, name] : {std::pair("題目", "bank-field"), {"快速編輯", "bank-quick-edit"}}) {
        app.tap(opener);
        shoot(name);
        app.tap("返回");
    }
    app.tap("答案");
    shoot("bank-answer");
    app.tap("(送分)");
    shoot("bank-free-point");
    // The bank has two questions, as the 1/2 tapped in visitBulkText shows: the first tap leads to
    // the second question, the next one past it to a new one.
    app.tap("下一題");
    app.tap("下一題");
    shoot("bank-new-question");
    app.tap("骨骼系統小考");
    shoot("bank-title");
}

void visitBulkText(AppDriver& app, const Shoot& shoot)
{
    // visitBankEditor already shoots the way to the editor, so its pictures are left out here.
    openBankEditor(app, [](const QString&) {});
    app.tap("1/2");
    shoot("bulk-offer");
    app.tap("YES");
    shoot("bulk-text");
    app.tap("說明");
    shoot("bulk-help");
}

void visitSettings(AppDriver& app, const Shoot& shoot)
{
    app.tapImage("images/btnSetting.png");
    shoot("settings");
    app.tap("80");
    shoot("picker-wheel");
    app.tapAt({centreX, 100});
    app.turnWheel(20);
    shoot("settings-end");
    const std::pair<const char*, const char*> screens[] = {{"主題顏色", "colours"},
                                                           {"星星圖示", "icons"},
                                                           {"成就獎勵", "achievements"},
                                                           {"更多工具", "other-apps"}};
    for (const auto& [label, name] : screens) {
        // The list was left at its end, so this relies on the scroll in onRow to bring the row
        // back.
        openSetting(app, label);
        shoot(name);
        goBack(app);
    }
    openSetting(app, "意見回饋");
    waitForPage(app);
    shoot("feedback");
}

void visitBackup(AppDriver& app, const Shoot& shoot)
{
    openSetting(app, "備份資料 (測試)");
    shoot("backup");
    app.tap("備份資料");
    shoot("backup-question");
    app.tap("NO");
    app.tap("還原資料");
    shoot("restore");
}

void visitCalorieDay(AppDriver& app, const Shoot& shoot)
{
    openTools(app);
    shoot("tools");
    app.tap("熱量計算");
    shoot("calories");
    // The app's data must hold a meal called 雞腿便當 on this day, since both are found by their
    // labels.
    app.tap("3/8");
    shoot("calorie-day");
    app.tap("雞腿便當");
    shoot("meal-menu");
    app.tap("修改熱量");
    shoot("meal-calories");
}

void visitCalorieSettings(AppDriver& app, const Shoot& shoot)
{
    openTools(app);
    app.tap("熱量計算");
    app.tapImage("images/info.png");
    shoot("calorie-settings");
    app.tap("每日消耗總熱量計算機");
    shoot("calorie-calculator");
}

// Tries every pair of the cards that are still there.
void winCardGame(AppDriver& app)
{
    const auto backs = [&] { return app.images("images/memory/blue1.png"); };
    // Holds the first card against each of the others in turn. With cards A B A B, index 1 misses
    // and index 2 matches; two cards are left, the index starts at 1 again and matches at once.
    for (size_t other = 1; !backs().empty();) {
        const auto cards = backs();
        // Read before the first tap, which changes what the screen shows.
        const QPointF second = cards.at(other)->screenBounds().center();
        app.tap(*cards.front());
        app.tapAt(second);
        // Gives two cards that do not match the time to turn back; otherwise they would be missing
        // from the next count and pass for a pair.
        app.advance(1s);
        other = backs().size() < cards.size() ? 1 : other + 1;
    }
}

void visitCardGame(AppDriver& app, const Shoot& shoot)
{
    openTools(app);
    app.tap("小遊戲");
    shoot("card-levels");
    app.tap("簡單");
    winCardGame(app);
    shoot("card-win");
    app.tap("再來一場");
    shoot("card-board-easy");
    goBack(app);
    tapStarTotal(app);
    app.tap("小遊戲");
    app.tap("困難");
    app.tapImage("images/memory/blue1.png");
    shoot("card-board-hard");
}

} // namespace

std::vector<Area> areasOfTour()
{
    // The visit functions are out of reach from elsewhere, so an area runs only if it is listed
    // here.
    return {visitCatalogue,       visitPaperList,       visitQuiz,          visitResult,
            visitSampleQuestions, visitAuthorsTools,    visitQuestionPages, visitDownloadedBanks,
            visitBankEditor,      visitBulkText,        visitSettings,      visitBackup,
            visitCalorieDay,      visitCalorieSettings, visitCardGame};
}

} // namespace vellinor
