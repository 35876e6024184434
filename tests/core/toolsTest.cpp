/*
 * Exercises the calorie log, the calorie goal and its typed input, the energy calculation and the
 * card game, all without a screen. The tests on stored data write raw documents, load them through
 * tables or settings, and read the documents back only after tables.saveHeld() has succeeded. The
 * others work on plain values. Many tests run a table of cases, where each row pairs an input with
 * what is expected of it.
 */
#include "core/base/text.h"
#include "core/calories/calorieGoal.h"
#include "core/calories/calorieLog.h"
#include "core/calories/energyNeed.h"
#include "core/memoryGame/gameLevels.h"
#include "core/memoryGame/memoryGame.h"
#include "support/storeFixture.h"

#include <set>

namespace vellinor {
namespace {

using namespace std::chrono_literals;

struct CalorieLogTest : StoreFixture {
    // Takes raw bytes, not JSON values, so that a case can also store text that does not parse.
    // Both files are written before the log is built on the tables.
    CalorieLog given(const QByteArray& meals, const QByteArray& titles)
    {
        documents.write("calorieRecord.json", meals);
        documents.write("calorieDataName.json", titles);
        return CalorieLog(tables);
    }

    QJsonValue meals() const { return documents.table("calorieRecord.json"); }
    QJsonValue titles() const { return documents.table("calorieDataName.json"); }
};

TEST_F(CalorieLogTest, TitlesStayWithTheirDays)
{
    // Days b and e are empty and go first, which leaves a, c, d. The new day goes in front, giving
    // 3/7, a, c, d, so index 1 is then a. Were the titles not moved along with the meals, c and d
    // would end up with the wrong names.
    auto log =
        given(R"([[{"kcal": "1"}], [], [{"kcal": "3", "name": "", "note": "n"}], [{"kcal": "4"}], []])",
              R"(["a", "b", "c", "d", "e"])");
    log.dropEmptyDays();
    log.startDay({2024, 3, 7});
    log.removeDay(1);
    ASSERT_TRUE(tables.saveHeld());
    // The empty name and the note, which is neither kcal nor name, must come through loading and
    // saving unchanged.
    EXPECT_EQ(meals(), json(R"([[], [{"kcal": "3", "name": "", "note": "n"}], [{"kcal": "4"}]])"));
    EXPECT_EQ(titles(), json(R"(["3/7", "c", "d"])"));
}

TEST_F(CalorieLogTest, ADayThatCannotBeSavedInBothFilesIsSavedInNeither)
{
    documents.write("calorieRecord.json", R"([[{"kcal": "1"}]])");
    // Only the titles file fails, yet the meals file must keep its old content too, or the two
    // would no longer agree on which title belongs to which day.
    documents.makeUnreadable("calorieDataName.json");
    CalorieLog log(tables);
    log.startDay({2024, 3, 7});
    EXPECT_FALSE(tables.saveHeld());
    EXPECT_EQ(meals(), json(R"([[{"kcal": "1"}]])"));
    // A new log on the same tables counts one day, so the day that could not be saved is not left
    // behind in what the tables hold.
    EXPECT_THAT(CalorieLog(tables).days(), SizeIs(1));
}

TEST_F(CalorieLogTest, FilesOfUnequalLengthOrWrongShapeKeepWhatCanBeRead)
{
    // Row one: the empty second day is dropped, and the third, which has no title, gets an empty
    // one. Row two: the meals cannot be parsed, but the titles a and b are still kept behind the
    // new day's. Row three: 7 counts as an empty day and is dropped along with its title, null is
    // no meal, the numbers 5 and 8 become texts, and a name that is a list is left out. Row four:
    // an object in place of a list counts as no days.
    const struct {
        QByteArray meals, titles, mealsAfter, titlesAfter;
    } cases[] = {
        {R"([[{"kcal": "1"}], [], [{"kcal": "2"}]])", R"(["a"])", R"([[], [{"kcal": "1"}], [{"kcal": "2"}]])",
         R"(["12/25", "a", ""])"},
        {"[[{", R"(["a", "b"])", "[[]]", R"(["12/25", "a", "b"])"},
        {R"([7, [null, {"kcal": 5, "name": []}]])", R"(["a", 8])", R"([[], [{"kcal": "5"}]])",
         R"(["12/25", "8"])"},
        {R"({"a": 1})", R"({"b": 2})", "[[]]", R"(["12/25"])"},
    };
    for (const auto& each : cases) {
        auto log = given(each.meals, each.titles);
        log.dropEmptyDays();
        log.startDay({2024, 12, 25});
        ASSERT_TRUE(tables.saveHeld());
        EXPECT_EQ(meals(), json(each.mealsAfter));
        EXPECT_EQ(titles(), json(each.titlesAfter));
    }
}

TEST(CalorieDayTest, AKcalAfterTheLastMealAddsOneAndAnyOtherReplacesItsMeal)
{
    CalorieDay day{.meals = {{"100", "早餐"}}};
    // The day has one meal, so index 1 is the place just after the last and adds a meal, while
    // index 0 replaces the 100. The total is then 120 + 50 = 170.
    day.setKcal(1, "50");
    day.setKcal(0, "120");
    EXPECT_EQ(day.total(), 170);
    ASSERT_THAT(day.meals, SizeIs(2));
    EXPECT_EQ(day.nameOf(0), "早餐");
    // A meal without a name is called by its place counted from one, so index 1 reads as meal 2.
    EXPECT_EQ(day.nameOf(1), "第 2 餐");
}

TEST(CalorieGoalTest, OnlyNumbersCountAndTheExcessHasNoRoundingNoise)
{
    // Only 0500 and 1499.9 count, which makes 1999.9. A parsed nan or inf would spoil the whole
    // sum, and 12kcal must not pass for 12.
    const CalorieDay day{.meals = {{"0500"}, {"一碗"}, {"nan"}, {"inf"}, {"12kcal"}, {"1499.9"}}};
    EXPECT_EQ(excessText(kcalExcess(day.total(), 2000)), "- 0.1");
    EXPECT_EQ(excessText(kcalExcess(2300, 2000)), "+ 300");
    // In binary floating point 0.1 + 0.2 lies a trace above 0.3. That trace must read as no excess
    // at all, hence the empty text.
    EXPECT_EQ(excessText(kcalExcess(0.1 + 0.2, 0.3)), "");
}

TEST_F(CalorieLogTest, TheListShowsTheNewestDaysThatTheSettingAllows)
{
    // The newest day comes first, as startDay puts it there. With a setting of 3 the last day's 7
    // is left out: 150.5 + 0 + 300 = 450.5, and the empty day still counts as one of the three. An
    // empty setting, or one above the number of days, shows all four.
    const std::vector<CalorieDay> days{
        {.meals = {{"100"}, {"50.5"}}}, {}, {.meals = {{"300"}}}, {.meals = {{"7"}}}};
    const std::pair<const char*, ShownDays> cases[] = {{"", {.count = 4, .kcal = 457.5}},
                                                       {"3", {.count = 3, .kcal = 450.5}},
                                                       {"100", {.count = 4, .kcal = 457.5}}};
    for (const auto& [setting, shown] : cases) {
        ASSERT_TRUE(settings.writeSetting("showDataNum", QString(setting)));
        EXPECT_EQ(shownDays(days, settings).count, shown.count) << setting;
        EXPECT_EQ(shownDays(days, settings).kcal, shown.kcal) << setting;
    }
    EXPECT_EQ(shownDays({}, settings).count, 0);
}

TEST(CalorieGoalTest, ATypedNumberIsBroughtIntoRangeOrRefused)
{
    const TypedRange days = showDataNum.range;
    const TypedRange target = dailyKcal.range;
    const TypedRange body = bodyMeasureRange;
    // A number outside the range moves to the nearest bound, while text that is no acceptable
    // number is refused. Days must be whole, so 4.5 is refused there, though a target may be 16.5.
    // Nine digits are still brought down to 10000, but ten are refused. Minus zero must lose its
    // sign.
    const struct {
        TypedRange range;
        QString typed, read;
    } cases[] = {{days, "150", "100"},
                 {days, "1", "3"},
                 {days, "4.5", "refused"},
                 {days, "", "refused"},
                 {target, "-5", "0"},
                 {target, "-0", "0"},
                 {target, "16.5", "16.5"},
                 {target, "999999999", "10000"},
                 {target, "1000000000", "refused"},
                 {target, "nan", "refused"},
                 {target, "1e999", "refused"},
                 {target, "1,500", "refused"},
                 {body, "0", "1"},
                 {body, "2500", "1000"},
                 {body, "0x10", "refused"}};
    for (const auto& [range, typed, read] : cases) {
        const auto number = range.read(typed);
        EXPECT_EQ(number ? numberText(*number) : "refused", read) << typed.toStdString();
    }
}

TEST(CalorieGoalTest, TypedTextsAreMeasuredInBytes)
{
    // Each of these Chinese characters takes three bytes in UTF-8, so three of them just fit the
    // nine bytes of a kcal text and ten just fit the thirty of a label or title. Only a label may
    // be empty. isKcalText looks at length alone, as it accepts text without digits.
    const QString tenChinese = QString("麵").repeated(10);
    const struct {
        QString text;
        bool isKcal, isLabel, isTitle;
    } cases[] = {{"", false, true, false},
                 {"123456789", true, true, true},
                 {"1234567890", false, true, true},
                 {"一二三", true, true, true},
                 {"一二三四", false, true, true},
                 {tenChinese, false, true, true},
                 {tenChinese + "a", false, false, false}};
    for (const auto& [text, isKcal, isLabel, isTitle] : cases) {
        EXPECT_EQ(isKcalText(text), isKcal) << text.toStdString();
        EXPECT_EQ(fitsMealLabel(text), isLabel) << text.toStdString();
        EXPECT_EQ(isDayTitle(text), isTitle) << text.toStdString();
    }
}

struct EnergyNeedTest : StoreFixture {};

TEST_F(EnergyNeedTest, TheExpenditureComesFromTheUnroundedRate)
{
    // The second row tells the two ways apart: 1311 × 1.2 is 1573.2 and would round to 1573, but
    // the unrounded rate gives 1574. Damaged text, or an age that is no number, must still yield a
    // usable profile.
    const struct {
        QByteArray profile;
        double bmr, tdee;
    } cases[] = {{"damaged", 1365, 1638},
                 {R"({"sex": 1, "age": "old"})", 1311, 1574},
                 {R"({"weight": 51, "move": 1.375})", 1379, 1896},
                 {R"({"sex": 2, "weight": 55, "height": 160, "age": 30, "move": 1.55})", 1330, 2062}};
    for (const auto& [stored, bmr, tdee] : cases) {
        documents.write("tdeeData.json", stored);
        const CalculatorProfile profile = loadCalculatorProfile(tables);
        EXPECT_EQ(profile.bmr(), bmr) << stored.data();
        EXPECT_EQ(profile.tdee(), tdee) << stored.data();
    }
}

TEST_F(EnergyNeedTest, AnyStoredFactorBelongsToALevel)
{
    // The level is not simply the one with the nearest factor: 1.4 is closer to 1.375 but gets
    // 1.55, and 1.8 is closer to 1.725 but gets 1.9.
    const std::pair<double, double> cases[] = {{0, 1.2},      {1.3, 1.375}, {1.4, 1.55},
                                               {1.79, 1.725}, {1.8, 1.9},   {50, 1.9}};
    for (const auto& [move, factor] : cases)
        EXPECT_EQ(CalculatorProfile{.move = move}.activityLevel().factor, factor) << move;
}

struct MemoryGameTest : StoreFixture {};

TEST_F(MemoryGameTest, EveryDealHoldsPairsOfChangingFaces)
{
    // The fixed seed makes the deals the same on every run, so the comparisons below cannot fail
    // by chance now and then.
    Random random(1);
    for (const auto& level : cardGameLevels) {
        const auto deck = dealDeck(level.cardCount, random);
        EXPECT_THAT(deck, SizeIs(level.cardCount));
        for (const int face : deck)
            EXPECT_EQ(std::ranges::count(deck, face), 2);
        // A deck laid out as two identical halves would pass the count of pairs, so this checks
        // that it was also shuffled.
        EXPECT_FALSE(std::equal(deck.begin() + level.cardCount / 2, deck.end(), deck.begin()));
    }
    // Both calls draw on the same generator, so the second deal must pick other faces, not just
    // another order.
    const auto dealtFaces = [&] {
        const auto deck = dealDeck(20, random);
        return std::set(deck.begin(), deck.end());
    };
    EXPECT_NE(dealtFaces(), dealtFaces());
}

TEST_F(MemoryGameTest, ATurnTakesTwoDifferentCardsThatAreStillOnTheBoard)
{
    // Cards 0 and 2 are a pair, as are 1 and 3.
    MemoryGame game({4, 5, 4, 5});
    EXPECT_TRUE(game.turnUp(0, 60'000ms));
    EXPECT_FALSE(game.turnUp(0, 60'001ms));
    EXPECT_TRUE(game.turnUp(2, 60'002ms));
    // Called once for each card turned up; only the second call reports that the pair is ready to
    // be checked.
    EXPECT_FALSE(game.finishTurnUp());
    EXPECT_TRUE(game.finishTurnUp());
    EXPECT_TRUE(game.checkPair().matches);
    // No third card can be turned until finishTurnBack() has ended the turn. After that the
    // matched card 2 is still refused, but card 1 is free.
    EXPECT_FALSE(game.turnUp(1, 61'000ms));

    game.finishTurnBack();
    EXPECT_FALSE(game.turnUp(2, 62'000ms));
    EXPECT_TRUE(game.turnUp(1, 62'000ms));
    EXPECT_FALSE(game.isWon());
    // Time runs from the first card at 60'000 ms, so 12'349 ms have passed. They are cut to
    // hundredths, not rounded to 12.35.
    EXPECT_EQ(game.secondsPlayed(72'349ms), 12.34);
}

TEST_F(MemoryGameTest, EveryWinEarnsStarsAndOnlyAFasterOneIsARecord)
{
    // Neither stored text is a number, so the first win counts as a record and the stars start
    // from zero. Each win then adds two.
    documents.write("cardGameRecordNormal", "fast");
    documents.write("rewardStarNum1", "many");
    const struct {
        double seconds;
        bool isRecord;
        QString record, stars;
    } wins[] = {{23.4, true, "23.4", "2"},
                {23.4, false, "23.4", "4"},
                {30, false, "23.4", "6"},
                {23.39, true, "23.39", "8"}};
    for (const auto& [seconds, isRecord, record, stars] : wins) {
        EXPECT_EQ(recordWin(settings, cardGameLevels[1], seconds).isRecord, isRecord);
        ASSERT_TRUE(tables.saveHeld());
        EXPECT_EQ(documents.text("cardGameRecordNormal"), record);
        EXPECT_EQ(documents.text("rewardStarNum1"), stars);
    }
    // Records are kept per level, so wins at one level leave another without a best time.
    EXPECT_EQ(bestTime(settings, cardGameLevels[0]), std::nullopt);
}

} // namespace
} // namespace vellinor
