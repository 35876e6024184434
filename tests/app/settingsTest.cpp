/*
 * Works the settings screen and the pages behind it by touch, then compares what is shown with
 * what was stored. Documents written before openSettings() stand for an earlier use of the app,
 * and launching again over them stands for a restart. Switches are tapped at the right-hand end of
 * their row, while a picker opens from its text and stores its value when a touch outside closes
 * it. AppearanceTest covers colours and icons, which depend on the stars earned so far.
 */
#include "app/settingsFixture.h"
#include "platform/display/shapes.h"

namespace vellinor {
namespace {

struct SettingsTest : SettingsFixture {
    bool isTicked(const QString& label) const
    {
        // A tick is matched to its label by having exactly the same y, so the two must be placed
        // at the same height in a row.
        return std::ranges::any_of(app.images("images/ticks0.png"),
                                   [&](const Image* check) { return check->y() == app.text(label).y(); });
    }
};

TEST_F(SettingsTest, TheFirstVisitStoresAndShowsTheDefaults)
{
    openSettings();
    // The list is complete and in screen order, so a new, lost or moved row fails here.
    EXPECT_THAT(app.texts(),
                ElementsAre("設定", "主題顏色", "星星圖示", "成就獎勵", "黑底模式", "隨機順序出題",
                            "只顯示 5 年內的題目", "自動將答錯的題目加到愛心", "答題後自動跳到下一題",
                            "查詢問題時開啟新視窗", "隨機選項順序", "隨機試題的題數", "80", "備份資料 (測試)",
                            "直接顯示正確答案", "更多工具", "臉書社團", "意見回饋"));
    EXPECT_EQ(app.documents.text("setting_selectRangeNum"), "5");
    EXPECT_EQ(app.documents.text("setting_quiz_number"), "80");
    EXPECT_EQ(app.documents.text("autoNextQuestionType"), "1");
}

TEST_F(SettingsTest, EachSwitchStoresItsValueAndIsRememberedOnTheNextVisit)
{
    // The last column is the text stored by the first tap. The two shuffle rows start ticked and
    // store "1" when the tick goes, so there "1" means off. The dark theme stores "0.95" in place
    // of "1".
    const struct {
        QString label;
        QString key;
        bool startsTicked;
        QString switched;
    } rows[] = {
        {"黑底模式", "page07_mode11", false, "0.95"},
        {"隨機順序出題", "setting_random", true, "1"},
        {"只顯示 5 年內的題目", "setting_selectRange", false, "1"},
        {"自動將答錯的題目加到愛心", "autoSaveWrong", false, "1"},
        {"答題後自動跳到下一題", "autoNextQuestion", false, "1"},
        {"查詢問題時開啟新視窗", "queryBrowser", false, "1"},
        {"隨機選項順序", "setting_random_answer", true, "1"},
        {"直接顯示正確答案", "setting_showAnswer", false, "1"},
    };
    openSettings();
    for (const auto& [label, key, startsTicked, switched] : rows) {
        SCOPED_TRACE(key.toStdString());
        tapControl(label);
        EXPECT_EQ(app.documents.text(key), switched);
        // Opens the screen anew, so the tick is read back from the stored text rather than left
        // over from the tap.
        app.goTo(scene::setting);
        EXPECT_NE(isTicked(label), startsTicked);
        tapControl(label);
        // The second tap stores "0" in each row, also in those that began with a tick.
        EXPECT_EQ(app.documents.text(key), "0");
        EXPECT_EQ(isTicked(label), startsTicked);
    }
}

TEST_F(SettingsTest, ASwitchThatCannotBeStoredSaysSoAndShowsTheStoredValueWhereItWas)
{
    openSettings();
    for (const auto& [label, key] :
         {std::pair{"直接顯示正確答案", "setting_showAnswer"}, {"查詢問題時開啟新視窗", "queryBrowser"}}) {
        SCOPED_TRACE(key);
        app.scrollTo(label);
        // Taken after scrolling and before the tap, so that a list which jumps back to its top
        // when redrawn is noticed.
        const double y = app.text(label).screenBounds().center().y();
        app.documents.makeUnreadable(key);
        tapControl(label);
        EXPECT_TRUE(app.alert().contains("儲存失敗"));
        app.tap("OK");
        EXPECT_FALSE(isTicked(label));
        EXPECT_EQ(app.text(label).screenBounds().center().y(), y);
    }
}

TEST_F(SettingsTest, OddStoredTextsAreShownAsTheyAre)
{
    app.documents.write("queryBrowser", "true");
    app.documents.write("setting_quiz_number", "35");
    openSettings();
    // The app itself writes "1", but "true" counts as switched on too.
    EXPECT_TRUE(isTicked("查詢問題時開啟新視窗"));
    app.tap("35");
    closePicker();
    // The wheel has no 35 and falls back to 80. The odd size survives being shown, but not a visit
    // to the picker.
    EXPECT_EQ(app.documents.text("setting_quiz_number"), "80");
}

TEST_F(SettingsTest, TheDarkThemeShowsAtOnce)
{
    openSettings();
    const QPointF onCard(240, app.text("主題顏色").screenBounds().center().y());
    EXPECT_EQ(app.colorAt(onCard), white);
    tapControl("黑底模式");
    EXPECT_EQ(app.colorAt(onCard), nightCard);
    // A single title shows that the redrawn screen took the place of the old one and was not laid
    // over it.
    EXPECT_EQ(app.texts().count("設定"), 1);
}

TEST_F(SettingsTest, TheYearWheelOpensAtThreeAndItsClosingTouchDoesNothingElse)
{
    openSettings();
    app.tap("只顯示 5 年內的題目");
    // The touch lands on the back button, but the open picker takes it: it closes, stores the 3 it
    // opened at in place of the 5, and the screen stays.
    app.tapImage("image/btnBack.png");
    EXPECT_EQ(app.scene(), "setting");
    EXPECT_EQ(app.documents.text("setting_selectRangeNum"), "3");
    // Picking a number of years does not switch the range on.
    EXPECT_FALSE(isTicked("只顯示 3 年內的題目"));
}

TEST_F(SettingsTest, TheSizeWheelOpensAtTheStoredSizeAndTurns)
{
    app.documents.write("setting_quiz_number", "30");
    openSettings();
    app.tap("30");
    // Dragging up by 75 turns the wheel from 30 to 50. It then gets a second to settle, as closing
    // stores the value it stands at.
    app.drag({centreX, 440}, {centreX, 365});
    app.advance(1s);
    closePicker();
    EXPECT_EQ(app.documents.text("setting_quiz_number"), "50");
    EXPECT_TRUE(app.shows("50"));
    EXPECT_FALSE(app.shows("30"));
}

TEST_F(SettingsTest, TheBackKeyTakesAnOpenPickerAlongAndWritesNothing)
{
    openSettings();
    app.tap("只顯示 5 年內的題目");
    app.pressBack();
    EXPECT_EQ(app.scene(), "level0");
    // 10 stands on the wheel alone, so its absence shows that the picker went with the screen.
    EXPECT_FALSE(app.shows("10"));
    // Closing by touch would have stored 3, as the wheel opens there.
    EXPECT_EQ(app.documents.text("setting_selectRangeNum"), "5");
}

TEST_F(SettingsTest, TheTurnButtonSwitchesTheKindOfAutoNextButNotItsTick)
{
    app.documents.write("autoNextQuestionType", "2");
    openSettings();
    EXPECT_TRUE(app.shows("答對時自動跳到下一題"));
    app.tapImage("images/turn2.png");
    // The button swaps the two kinds, "1" for any answer and "2" for a right one, and the label
    // follows. The switch has a key of its own and stays off.
    EXPECT_EQ(app.documents.text("autoNextQuestionType"), "1");
    EXPECT_FALSE(isTicked("答題後自動跳到下一題"));
    app.tapImage("images/turn2.png");
    EXPECT_EQ(app.documents.text("autoNextQuestionType"), "2");
    EXPECT_TRUE(app.shows("答對時自動跳到下一題"));
}

TEST_F(SettingsTest, RowsLeadToTheirScreensAndBack)
{
    const std::pair<QString, std::string_view> rows[] = {{"主題顏色", "UI_setting1"},
                                                         {"星星圖示", "UI_setting1"},
                                                         {"成就獎勵", "achievement"},
                                                         {"備份資料 (測試)", "backup"},
                                                         {"更多工具", "moreApp"}};
    openSettings();
    for (const auto& [label, scene] : rows) {
        tapControl(label);
        EXPECT_EQ(app.scene(), scene);
        app.tapImage("image/btnBack.png");
        // The next row can be tapped only from the settings screen, so a failed return ends the
        // test here instead of failing each later row.
        ASSERT_EQ(app.scene(), "setting");
    }
    app.tapImage("image/btnBack.png");
    EXPECT_EQ(app.scene(), "level0");
}

TEST_F(SettingsTest, TheGroupPageOpensOnlyAfterYes)
{
    app.edition.write("addresses.json", R"({"facebookGroup": "https://example.org/us"})");
    openSettings();
    // NO comes first: if it opened the page as well, the list below would hold two addresses.
    for (const char* answer : {"NO", "YES"}) {
        tapControl("臉書社團");
        app.tap(answer);
    }
    EXPECT_THAT(app.openedUrls, ElementsAre("https://example.org/us"));
}

TEST_F(SettingsTest, OtherAppsAreListedWithoutThisOneAndOpenTheirOwnStorePage)
{
    // The middle entry is this app itself and must be left out of the list.
    app.edition.write("moreApp/apps.json", R"([{"A": "甲", "D": "一", "Android": "org.example.a"},
        {"A": "Vellinor", "Android": "com.Tessavond"}, {"A": "乙", "D": "二", "Android": "org.example.b"}])");
    openSettings();
    tapControl("更多工具");
    EXPECT_THAT(app.texts(), ElementsAre("更多工具", "甲", "一", "乙", "二"));
    app.tap("甲");
    app.tap("NO");
    app.tap("乙");
    app.tap("YES");
    ASSERT_THAT(app.openedUrls, SizeIs(1));
    // Just the end is compared, which names the app; what comes before it belongs to the store.
    EXPECT_TRUE(app.openedUrls[0].endsWith("org.example.b"));
}

struct AppearanceTest : SettingsFixture {
    // The name of the picture that carries the mark.
    QString markedIcon() const
    {
        const Group& cell = *app.images("images/ui_select.png").at(0)->parent();
        for (const Image* image : app.all<Image>()) {
            // The mark is an image in the same cell. The name is right because the picture comes
            // before it and the search stops at the first match.
            if (image->parent() == &cell)
                return image->name();
        }
        return {};
    }
};

TEST_F(AppearanceTest, AnEarnedColourIsPickedAndFoundAgainAfterARestart)
{
    app.documents.write("rewardStarNum1", "400");
    openSettings();
    tapControl("主題顏色");
    app.tap(*app.all<Circle>().at(6));
    EXPECT_FALSE(app.showsImage("images/ui_select.png")) << "the seventh colour costs 800";

    app.tap(*app.all<Circle>().at(5));
    // The colour is stored as fractions of 255: 0.992 × 255 gives 253 and 0.419 × 255 gives 107,
    // the values checked on screen next.
    EXPECT_EQ(app.documents.text("rgbs.json"), "[0.992,0.419,0.419]");
    EXPECT_EQ(app.colorAt({80, 5}), QColor(253, 107, 107));

    openSettings();
    tapControl("主題顏色");
    // Circle and mark share a cell, which ties the mark to the sixth colour and not merely to the
    // page.
    EXPECT_EQ(app.images("images/ui_select.png").at(0)->parent(), app.all<Circle>().at(5)->parent());
}

TEST_F(AppearanceTest, AnIconStaysInUseWhenTheTotalFallsBelowItsPrice)
{
    // Exactly the price of this icon, so the limit itself is enough. One star less, further down,
    // locks it again.
    app.documents.write("1_starCount.json", R"({"starCount": 800})");
    openSettings();
    tapControl("星星圖示");
    app.tapImage("images/star5.png");
    EXPECT_EQ(app.documents.text("starType"), "2");
    EXPECT_FALSE(app.images("images/star5.png").at(0)->isGreyscale());

    app.documents.write("1_starCount.json", R"({"starCount": 799})");
    app.pressBack();
    // Back on the settings screen, this is the icon in use shown in its row, and tapping it opens
    // the icon page again.
    app.tapImage("images/star5.png");
    EXPECT_THAT(app.texts(), IsSupersetOf({"799", "待解鎖圖示", "800", "12000"}));
    EXPECT_TRUE(app.images("images/star5.png").at(0)->isGreyscale());
    // Grey and marked at once: the icon is locked for a new choice, yet the one chosen earlier is
    // kept.
    EXPECT_EQ(markedIcon(), "images/star5.png");
}

TEST_F(AppearanceTest, TheDesktopOffersEverythingButShowsTheTrueTotal)
{
    openSettings({.device = device::desktop});
    tapControl("星星圖示");
    // No heading for locked icons and no prices, though the total is 0: on this device nothing has
    // to be earned.
    EXPECT_THAT(app.texts(), ElementsAre("星星圖示", "0"));
    app.tapImage("images/star61.png");
    EXPECT_EQ(markedIcon(), "images/star61.png");
}

TEST_F(AppearanceTest, AchievementsCountTowardsTheTotalOnceTheyAreVisited)
{
    // This is 100 ms short of an hour, in milliseconds. The time the app itself runs during the
    // test fills the gap, so the hour is reached while it is open.
    app.documents.write("sumUsedTime", "3599900");
    app.documents.write("sumRightNum", "250");
    openSettings();
    tapControl("主題顏色");
    // The stored sums alone are worth nothing: the total stays 0 until the achievements page has
    // been opened, and reads 80 afterwards.
    EXPECT_TRUE(app.shows("0"));
    app.pressBack();

    tapControl("成就獎勵");
    EXPECT_THAT(app.texts(), IsSupersetOf({"1 小時", "250 題", "0 題"}));
    // Three stars are in colour, which means three rewards are reached; the others stay grey.
    EXPECT_EQ(std::ranges::count(app.images("images/star1.png"), false, &Image::isGreyscale), 3);
    EXPECT_GE(app.documents.text("sumUsedTime").toDouble(), 3'600'000);
    app.pressBack();
    tapControl("主題顏色");
    EXPECT_TRUE(app.shows("80"));
}

} // namespace
} // namespace vellinor
