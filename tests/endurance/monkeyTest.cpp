// VELLINOR_MONKEY_STEPS makes the monkey go on for longer, and VELLINOR_MONKEY_SEED makes it another.
#include "endurance/monkey.h"

#include "endurance/studentFixture.h"
#include "support/serviceProcess.h"

#include <QDir>

namespace vellinor {
namespace {

using namespace scene;
constexpr SceneId allScenes[] = {level0,   covermenu,  level1,    addQuestion, addQuestionFast, quiz,
                                 gameover, statistics, forms,     setting,     UI_setting1,     achievement,
                                 backup,   moreApp,    cardGame0, calorie,     calorie1,        cardGame};

constexpr int usualSteps = 1000;
constexpr int stepsToReachEveryScene = 20'000;
constexpr int stepsBetweenWaysHome = 150;

struct MonkeyTest : StudentFixture, WithParamInterface<int> {
    static std::vector<std::string_view> scenesMissedBy(const Monkey& monkey)
    {
        std::vector<std::string_view> missed;
        for (const SceneId id : allScenes) {
            if (!monkey.scenesSeen.contains(id.name))
                missed.push_back(id.name);
        }
        return missed;
    }

    ServiceProcess service;
};

TEST_P(MonkeyTest, ReachesEverySceneAndAlwaysFindsTheWayHome)
{
    const quint32 seed = 3 * qEnvironmentVariableIntValue("VELLINOR_MONKEY_SEED") + GetParam();
    const int leastSteps = std::max(usualSteps, qEnvironmentVariableIntValue("VELLINOR_MONKEY_STEPS"));
    // Without the web engine no outside page is ever fetched.
    app.launch({.device = device::all[GetParam()],
                .edition = AppDriver::shippedEdition(),
                .service = service.url(),
                .seed = seed,
                .hasWebEngine = false});

    Monkey monkey(app, seed);
    int steps = 0;
    while (steps < leastSteps || (steps < stepsToReachEveryScene && !scenesMissedBy(monkey).empty())) {
        for (int step = 0; step < stepsBetweenWaysHome; ++step, ++steps)
            monkey.step();
        ASSERT_TRUE(monkey.findsWayHome()) << "after " << steps << " steps, in " << app.scene() << ": "
                                           << app.texts().join('|').toStdString();
    }
    std::printf("%d steps\n", steps);
    EXPECT_THAT(scenesMissedBy(monkey), IsEmpty());
    EXPECT_THAT(QDir(app.documents.path()).entryList({"*.corrupt*", "*.staged"}), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Devices, MonkeyTest, Range<int>(0, std::size(device::all)),
                         [](const auto& info) { return std::string(device::all[info.param].name); });

} // namespace
} // namespace vellinor
