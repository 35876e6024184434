#include "core/rewards/achievements.h"
#include "core/rewards/appearance.h"
#include "support/storeFixture.h"

namespace vellinor {
namespace {

struct RewardsTest : StoreFixture {};

TEST_F(RewardsTest, AnItemIsAvailableFromItsPriceOn)
{
    const struct {
        double total;
        int colors;
        int icons;
    } cases[] = {{-1, 5, 1},       {0, 5, 1},        {399, 5, 1},    {400, 6, 2},
                 {11'999, 34, 30}, {12'000, 35, 31}, {1e300, 35, 31}};
    for (const auto& [total, colors, icons] : cases) {
        EXPECT_EQ(colorPrices.availableCount(total), colors) << total;
        EXPECT_EQ(iconPrices.availableCount(total), icons) << total;
    }
}

TEST_F(RewardsTest, TheTotalAddsFiveSubjectsAndBothRewardsAndSkipsWhatIsNoNumber)
{
    EXPECT_EQ(starTotal(settings, tables), 0);
    documents.write("1_starCount.json", R"({"starCount": 1, "allStarCount": 900})");
    documents.write("2_starCount.json", R"({"starCount": "many"})");
    documents.write("3_starCount.json", R"({"allStarCount": 900})");
    documents.write("5_starCount.json", R"({"starCount": 20})");
    documents.write("6_starCount.json", R"({"starCount": 50000})");
    documents.write("rewardStarNum", "300");
    documents.write("rewardStarNum1", "4000");
    EXPECT_EQ(starTotal(settings, tables), 4321);
    documents.write("rewardStarNum1", "lots");
    EXPECT_EQ(starTotal(settings, tables), 321);
}

TEST_F(RewardsTest, EveryMilestoneReachedEarnsItsStars)
{
    const struct {
        double milliseconds;
        QByteArray right;
        QByteArray all;
        QString stars;
    } cases[] = {
        {0, "0", "junk", "0"},   {3'599'999, "99", "199", "0"}, {3'600'000, "0", "0", "20"},
        {0, "250", "499", "80"}, {0, "0", "3999", "200"},       {72'000'000, "2000", "99999", "900"},
    };
    for (const auto& [milliseconds, right, all, stars] : cases) {
        documents.write("sumRightNum", right);
        documents.write("sumAllNum", all);
        claimAchievements(settings, milliseconds);
        ASSERT_TRUE(tables.saveHeld());
        EXPECT_EQ(documents.text("rewardStarNum"), stars);
    }
}

TEST_F(RewardsTest, HoursAreCutToOneDecimalAndFillTheWayToTheNextMilestone)
{
    EXPECT_EQ(claimAchievements(settings, 3'599'999)[0].value, 0.9);
    const AchievementLadder hours = claimAchievements(settings, 3.59 * 3'600'000)[0];
    EXPECT_THAT((std::array{hours.progressFrom(0), hours.progressFrom(1), hours.progressFrom(2)}),
                ElementsAre(1, 0.5, 0));
}

} // namespace
} // namespace vellinor
