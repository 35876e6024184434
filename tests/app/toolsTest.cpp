/*
 * Tests the calorie log and the card game, which are both reached from the menu behind the star
 * total. ToolsTest opens that menu, and CalorieTest and CardGameTest build on it to open a log
 * with given records or to deal a game. Records are seeded as JSON files before the launch, then
 * changed by tapping, and compared both on screen and in the files. Time moves only as the tests
 * advance it, so the card game's turns can be checked to the millisecond.
 */
#include "app/appFixture.h"
#include "app/cardGamePlayer.h"

namespace vellinor {
namespace {

// The steps shared by both tools. The tap positions are in content units, and the height of the
// star total is taken from the running app, so a launch has to come first.
struct ToolsTest : AppFixture {
    // Goes to the picker directly, then taps the star total, which opens the menu as the scene
    // cardGame0.
    void openMenu(const Launch& launch = {})
    {
        app.launch(launch);
        app.goTo(scene::UI_setting1);
        tapStarTotal();
    }

    void tapStarTotal() { app.tapAt({280, app.context().geometry.barMiddle()}); }
    void tapBesidePanel() { app.tapAt({10, 470}); }
};

TEST_F(ToolsTest, ATapBesideTheMenuOrTheLevelsReturnsToThePicker)
{
    openMenu();
    EXPECT_EQ(app.scene(), "cardGame0");
    tapBesidePanel();
    EXPECT_EQ(app.scene(), "UI_setting1");

    // The first tap beside the panel led out to the picker, so the menu has to be opened again to
    // reach the levels.
    tapStarTotal();
    app.tap("小遊戲");
    app.tap("選擇難度");
    EXPECT_EQ(app.scene(), "cardGame");
    tapBesidePanel();
    EXPECT_EQ(app.scene(), "UI_setting1");
}

struct CalorieTest : ToolsTest {
    // The two files run in parallel: the day at index i of the meals has its title at index i of
    // the titles. Both are written before openMenu launches the app.
    void openLog(const QByteArray& meals = "[]", const QByteArray& titles = "[]")
    {
        app.documents.write("calorieRecord.json", meals);
        app.documents.write("calorieDataName.json", titles);
        openMenu();
        app.tap("熱量計算");
    }

    // False when the dialog stays open.
    bool submit(const QString& text)
    {
        // The button's disappearance is the sign that the text was accepted. Refused text leaves
        // the dialog open, so the next submit can go on in it.
        app.replaceText(text);
        app.tap("送出");
        return !app.shows("送出");
    }

    void choose(const QString& meal, const QString& action)
    {
        app.tap(meal);
        app.tap(action);
    }

    QJsonValue meals() const { return app.documents.table("calorieRecord.json"); }
    QJsonValue titles() const { return app.documents.table("calorieDataName.json"); }
};

TEST_F(CalorieTest, TheListHoldsTheLatestDaysAgainstTheTarget)
{
    // Three days are wanted. 3/4 has no meals, so it is passed over without using up a place, and
    // the list reaches back to 3/2.
    app.documents.write("showDataNum", "3");
    openLog(
        R"([[{"kcal": "1000"}, {"kcal": "800"}], [], [{"kcal": "2300"}], [{"kcal": "2000"}], [{"kcal": "9"}]])",
        R"(["3/5", "3/4", "3/3", "3/2", "3/1"])");
    // Against 2000 a day, 3/5 has 1000 + 800 = 1800, hence - 200. 3/2 meets the target exactly and
    // gets no difference at all. The total is 6100 against 3 × 2000, hence + 100.
    EXPECT_THAT(app.texts(), UnorderedElementsAre("熱量紀錄", "+", "3/5", "1800 大卡", "- 200", "3/3",
                                                  "2300 大卡", "+ 300", "3/2", "2000 大卡", "總熱量    共3筆",
                                                  "6100 大卡", "+ 100", "每日目標熱量", "2000 大卡"));
    // Green for staying under the target, red for going over it.
    EXPECT_EQ(app.text("- 200").color(), QColor(76, 166, 76));
    EXPECT_EQ(app.text("+ 100").color(), QColor(222, 80, 80));

    app.tapImage("images/info.png");
    app.tap("3 筆");
    // Only whole numbers pass, and 150 is accepted but cut down to 100.
    EXPECT_FALSE(submit("4.5"));
    EXPECT_TRUE(submit("150"));
    EXPECT_TRUE(app.shows("100 筆"));
    app.tap("2000 大卡");
    EXPECT_TRUE(submit("1500"));
    tapBesidePanel();
    // With room for 100 days, 3/1 joins the list: 9 - 1500 = -1491. The total becomes 6109 against
    // 4 × 1500 = 6000, hence + 109.
    EXPECT_THAT(app.texts(), IsSupersetOf({"3/1", "- 1491", "總熱量    共4筆", "+ 109", "1500 大卡"}));
}

TEST_F(CalorieTest, ATargetOfNothingReadsAsTheUsualOneOnceThePanelCloses)
{
    openLog(R"([[{"kcal": "1000"}]])", R"(["3/5"])");
    app.tapImage("images/info.png");
    app.tap("2000 大卡");
    // The negative number is accepted and stored as 0. The open panel shows that 0, but the list
    // takes a target of 0 as 2000, so 1000 reads as - 1000.
    EXPECT_TRUE(submit("-5"));
    EXPECT_EQ(app.documents.text("dailyKcal"), "0");
    EXPECT_TRUE(app.shows("0 大卡"));
    tapBesidePanel();
    EXPECT_THAT(app.texts(), IsSupersetOf({"- 1000", "2000 大卡"}));
}

TEST_F(CalorieTest, ANewDayStaysOnlyOnceItHasAMeal)
{
    openLog();
    app.tap("+");
    // The day is stored with its title as soon as it is opened. Going back without a meal removes
    // it from both files, which keeps their indexes in step.
    EXPECT_EQ(meals(), json("[[]]"));
    EXPECT_EQ(titles(), json(R"(["3/9"])"));
    app.pressBack();
    EXPECT_THAT(app.texts(), UnorderedElementsAre("熱量紀錄", "+"));
    EXPECT_EQ(titles(), json("[]"));

    app.tap("+");
    // The first tap opens the day, the second asks for a meal.
    app.tap("+");
    EXPECT_FALSE(submit(""));
    // Ten digits are too long, like the empty text too short; the same dialog then takes 0500.
    EXPECT_FALSE(submit("1234567890"));
    EXPECT_TRUE(submit("0500"));
    EXPECT_THAT(app.texts(), IsSupersetOf({"第 1 餐", "0500 大卡"}));
    app.pressBack();
    // The meal keeps the text as typed, 0500, in the file and on its row. The day's sum is a
    // number, so the list says 500.
    EXPECT_THAT(app.texts(), IsSupersetOf({"3/9", "500 大卡"}));
    EXPECT_EQ(meals(), json(R"([[{"kcal": "0500"}]])"));
}

TEST_F(CalorieTest, AMealIsChangedNamedAnnotatedAndDeleted)
{
    // The day edited is the second one, so an edit that went to index 0 would show up in the first
    // day's single meal.
    openLog(R"([[{"kcal": "1"}], [{"kcal": "100"}, {"kcal": "200"}, {"kcal": "300"}]])", R"(["3/2", "3/1"])");
    app.tap("3/1");
    choose("第 2 餐", "修改熱量");
    EXPECT_TRUE(app.shows("第 2 餐 (200大卡)"));
    submit("250");
    choose("第 2 餐", "修改名稱");
    EXPECT_FALSE(submit(QString("麵").repeated(11)));
    EXPECT_TRUE(submit(QString("麵").repeated(10)));
    // An empty name is allowed, unlike an empty calorie count. It is stored as "", and the meal
    // goes by its number again.
    choose(QString("麵").repeated(10), "修改名稱");
    submit("");
    choose("第 3 餐", "增加備註");
    submit("少糖");
    choose("第 1 餐", "刪除餐點");
    EXPECT_EQ(app.alert(), "提示|是否刪除此餐點?|NO|YES");
    app.tap("YES");

    EXPECT_EQ(meals(),
              json(R"([[{"kcal": "1"}], [{"kcal": "250", "name": ""}, {"kcal": "300", "note": "少糖"}]])"));
    // Deleting the first meal moves the others up: the former second, with its empty name, is now
    // 第 1 餐, and the former third is 第 2 餐 and keeps its note.
    EXPECT_THAT(app.texts(), AllOf(IsSupersetOf({"第 1 餐", "第 2 餐", "少糖"}), Not(Contains("第 3 餐"))));
}

TEST_F(CalorieTest, ADayIsRenamedAndDeleted)
{
    openLog(R"([[{"kcal": "1"}], [{"kcal": "2"}]])", R"(["3/2", "3/1"])");
    app.tap("3/1");
    app.tapImage("images/edit.png");
    EXPECT_FALSE(submit(""));
    EXPECT_TRUE(submit("生日"));
    EXPECT_FALSE(app.hasKeyboard());
    EXPECT_EQ(titles(), json(R"(["3/2", "生日"])"));

    app.tap("刪除");
    EXPECT_EQ(app.alert(), "生日|是否刪除此紀錄?|NO|YES");
    app.tap("YES");
    EXPECT_EQ(app.scene(), "calorie");
    // The day and its title go together; were only one removed, the remaining titles would belong
    // to the wrong days.
    EXPECT_EQ(meals(), json(R"([[{"kcal": "1"}]])"));
    EXPECT_EQ(titles(), json(R"(["3/2"])"));
}

TEST_F(CalorieTest, ADayThatCannotBeStartedDoesNotOpenAnother)
{
    app.documents.write("calorieRecord.json", R"([[{"kcal": "1"}]])");
    // Only the titles cannot be read, while the meals can. Starting a day needs both, so the app
    // has to stay on the list and say that saving failed.
    app.documents.makeUnreadable("calorieDataName.json");
    openMenu();
    app.tap("熱量計算");
    app.tap("+");
    EXPECT_EQ(app.scene(), "calorie");
    EXPECT_THAT(app.alert().toStdString(), HasSubstr("儲存失敗"));
}

TEST_F(CalorieTest, TheCalculatorShowsAndSavesEveryChoice)
{
    openLog(R"([[{"kcal": "1000"}]])", R"(["3/5"])");
    app.tapImage("images/info.png");
    // Opening the panel is enough to store the starting values; nothing has been chosen yet.
    EXPECT_EQ(app.documents.table("tdeeData.json"),
              json(R"({"sex": 0, "age": 20, "height": 150, "weight": 50, "move": 1.2})"));
    app.tap("每日消耗總熱量計算機");
    app.advance(1s);
    app.tap("女");
    app.tap("中度運動：運動3-5天/週");
    for (const auto& [shown, typed] : {std::pair("20 歲", "30"), {"150 公分", "160"}, {"50 公斤", "55"}}) {
        app.tap(shown);
        EXPECT_FALSE(submit("很多"));
        EXPECT_TRUE(submit(typed));
    }
    // The daily use is the basal rate times the factor of the chosen activity: 1330 × 1.55 =
    // 2061.5, shown as 2062.
    EXPECT_THAT(app.texts(), IsSupersetOf({"基礎代謝率(BMR)：1330", "每日消耗總熱量(TDEE)：2062"}));
    EXPECT_EQ(app.text("男").alpha(), 0.3);
    EXPECT_EQ(app.text("女").alpha(), 1);
    EXPECT_EQ(app.text("無運動：久坐").alpha(), 0.3);
    EXPECT_EQ(app.text("中度運動：運動3-5天/週").alpha(), 1);
    EXPECT_EQ(app.documents.table("tdeeData.json"),
              json(R"({"sex": 1, "age": 30, "height": 160, "weight": 55, "move": 1.55})"));

    tapBesidePanel();
    app.advance(1s);
    EXPECT_TRUE(app.isInView(app.text("每日熱量目標")));

    // The file is changed behind the app's back, so a rebuilt list would show 1200. The old 1000
    // proves that it was left as it was.
    app.documents.write("calorieRecord.json", R"([[{"kcal": "1200"}]])");
    tapBesidePanel();
    EXPECT_TRUE(app.shows("1000 大卡")) << "the calculator alone does not rebuild the list";
}

struct CardGameTest : ToolsTest {
    void deal(const QString& level, const Launch& launch = {})
    {
        openMenu(launch);
        app.tap("小遊戲");
        app.tap(level);
        // The places are taken after each deal, since the cards' layout depends on the level and
        // the device.
        player.takePlaces();
    }

    std::vector<Image*> backs() const { return app.images("images/memory/blue1.png"); }
    std::vector<Image*> plates() const { return app.images("images/memory/blue2.png"); }

    CardGamePlayer player{app};
    // Declared after player because it refers to that object's member. As a reference it follows
    // each new deal without being copied.
    const std::vector<QPointF>& places = player.places;
};

TEST_F(CardGameTest, AWinSetsTheRecordAndItsStarsReachTheTotal)
{
    app.documents.write("rewardStarNum1", "40");
    deal("困難");
    EXPECT_FALSE(app.showsImage("images/prize.png"));
    // This minute is missing from the time expected below, so the clock does not run while no card
    // has been touched.
    app.advance(1min);
    // The time is the number of turns times the length of a whole turn, less the last 210 ms,
    // which are not counted for the turn that wins.
    const QString time = QString::number((player.win() * CardGamePlayer::wholeTurn - 210ms).count() / 1000.0);
    EXPECT_THAT(app.texts(), IsSupersetOf(QStringList{"使用時間 " + time + " 秒 (新紀錄)", "+ 3"}));

    app.tap("再來一場");
    EXPECT_THAT(backs(), SizeIs(40));
    app.tapImage("images/prize.png");
    EXPECT_EQ(app.alert(), "提示|最快紀錄：" + time + " 秒|OK");
    app.tap("OK");
    player.win();
    app.tap("返回");
    // 40 stars from before and 3 for each of the two wins make 46.
    EXPECT_TRUE(app.shows("46"));

    tapStarTotal();
    app.tap("小遊戲");
    EXPECT_TRUE(app.shows("選擇難度"));
}

// The panel claims only what was stored: neither the stars nor the record of a win whose step failed.
TEST_F(CardGameTest, AWinThatCannotBeSavedClaimsNoStarsAndNoRecord)
{
    deal("簡單");
    // Made unreadable only after the deal, so that the game starts normally and the failure falls
    // on the saving of the win.
    app.documents.makeUnreadable("rewardStarNum1");
    const QString time = QString::number((player.win() * CardGamePlayer::wholeTurn - 210ms).count() / 1000.0);
    EXPECT_THAT(app.alert().toStdString(), HasSubstr("儲存失敗"));
    EXPECT_THAT(app.texts(), IsSupersetOf(QStringList{"使用時間 " + time + " 秒", "+ 0"}));
    app.tap("OK");
    app.tap("再來一場");
    // The prize appears only when there is a record, so a new game without it shows that the
    // failed win stored none.
    EXPECT_FALSE(app.showsImage("images/prize.png"));
}

TEST_F(CardGameTest, ThePickerForgetsTheLevelOfAGameThatWasGivenUp)
{
    deal("中等");
    app.tapImage("image/btnBack.png");
    tapStarTotal();
    app.tap("小遊戲");
    EXPECT_TRUE(app.shows("選擇難度"));
    EXPECT_THAT(backs(), IsEmpty());
}

TEST_F(CardGameTest, NoThirdCardTurnsUntilThePairHasTurnedBack)
{
    deal("簡單");
    app.tapAt(places[0]);
    app.advance(100ms);
    app.tapAt(places[1]);
    // The third tap comes while a pair is up and must be lost, not queued: 639 ms later there are
    // still just two plates.
    app.tapAt(places[2]);
    app.advance(240ms + 399ms);
    EXPECT_THAT(plates(), SizeIs(2));

    // 240 + 399 + 210 = 849 ms after the second card, the pair is still turning and the tap on the
    // third place is lost. One millisecond later, at 850, the fourth place accepts its tap, so the
    // single plate has to be there.
    app.advance(210ms);
    app.tapAt(places[2]);
    app.advance(1ms);
    app.tapAt(places[3]);
    app.advance(1s);
    ASSERT_THAT(plates(), SizeIs(1));
    EXPECT_TRUE(plates()[0]->screenBounds().contains(places[3]));
}

TEST_F(CardGameTest, LeavingInTheMiddleOfATurnDropsWhatIsPending)
{
    // Measured by the 240, 400 and 210 ms of the turn above, these moments fall in its opening,
    // its pause and its turning back.
    for (const auto moment : {60ms, 300ms, 700ms}) {
        deal("簡單");
        app.tapAt(places[0]);
        app.tapAt(places[1]);
        app.advance(moment);
        app.pressBack();
        // Two seconds outlast the whole turn, so a step left pending would run now and could
        // disturb the picker.
        app.advance(2s);
        EXPECT_EQ(app.scene(), "UI_setting1");
    }
}

TEST_F(CardGameTest, FortyCardsFitEveryDeviceWithoutOverlapping)
{
    for (const Device& device : device::all) {
        deal("困難", {.device = device});
        const auto cards = backs();
        ASSERT_THAT(cards, SizeIs(40));
        EXPECT_GE(cards.front()->screenBounds().top(), app.context().geometry.barBottom());
        EXPECT_LE(cards.back()->screenBounds().bottom(), app.context().geometry.safeBottom());
        // Cards come row by row, five to a row: card 1 is the right-hand neighbour of card 0, and
        // card 5 lies below it.
        EXPECT_LE(cards[0]->screenBounds().right(), cards[1]->screenBounds().left());
        EXPECT_LE(cards[0]->screenBounds().bottom(), cards[5]->screenBounds().top());
    }
}

} // namespace
} // namespace vellinor
