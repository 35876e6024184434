/*
 * Registers a factory for each scene id, which builds the screen only when the scene is asked for.
 * Each factory also records the scene's previous page in the app, and the back key reads that
 * value to tell the home screen from the others. The pages form a tree rather than a history: the
 * way back is the same however the user got there.
 */
#include "shell/sceneTable.h"

#include "catalogue/bankEditorScreen.h"
#include "catalogue/bulkTextScreen.h"
#include "catalogue/categoryScreen.h"
#include "catalogue/homeScreen.h"
#include "catalogue/paperListScreen.h"
#include "practice/historyScreen.h"
#include "practice/quizScreen.h"
#include "practice/resultScreen.h"
#include "settings/achievementScreen.h"
#include "settings/appearanceScreen.h"
#include "settings/backupScreen.h"
#include "settings/otherAppsScreen.h"
#include "settings/settingsScreen.h"
#include "shell/feedbackScreen.h"
#include "tools/calories/calorieDayScreen.h"
#include "tools/calories/calorieListScreen.h"
#include "tools/cardGame/cardGameScreen.h"
#include "tools/toolsMenuScreen.h"

namespace vellinor {
namespace {

template <typename ScreenClass>
void define(App& app, SceneId id, std::optional<SceneId> previousPage)
{
    app.platform.scenes.define(id, [&app, previousPage](Group& parent) -> Scene& {
        // Set before the screen is built, so that its constructor already finds the page that
        // belongs to it.
        app.previousPage = previousPage;
        return parent.emplace<ScreenClass>(app);
    });
}

} // namespace

// Only level0 has no previous page, and isOnHomeScreen relies on that: a second scene with nullopt
// would make the back key offer to quit there.
void defineScenes(App& app)
{
    // The catalogue and the user's banks.
    define<HomeScreen>(app, scene::level0, std::nullopt);
    define<CategoryScreen>(app, scene::covermenu, scene::level0);
    define<PaperListScreen>(app, scene::level1, scene::level0);
    define<BankEditorScreen>(app, scene::addQuestion, scene::level1);
    define<BulkTextScreen>(app, scene::addQuestionFast, scene::addQuestion);

    // Practice.
    define<ResultScreen>(app, scene::gameover, scene::level1);
    define<HistoryScreen>(app, scene::statistics, scene::level1);
    define<QuizScreen>(app, scene::quiz, scene::level1);

    // Settings.
    define<SettingsScreen>(app, scene::setting, scene::level0);
    define<AppearanceScreen>(app, scene::UI_setting1, scene::setting);
    define<AchievementScreen>(app, scene::achievement, scene::setting);
    define<BackupScreen>(app, scene::backup, scene::setting);
    define<OtherAppsScreen>(app, scene::moreApp, scene::setting);
    define<FeedbackScreen>(app, scene::forms, scene::setting);

    // Tools.
    define<ToolsMenuScreen>(app, scene::cardGame0, scene::UI_setting1);
    define<CalorieListScreen>(app, scene::calorie, scene::UI_setting1);
    // From here the way back runs through calorie, UI_setting1 and setting to level0, one entry of
    // this table at a time.
    define<CalorieDayScreen>(app, scene::calorie1, scene::calorie);
    define<CardGameScreen>(app, scene::cardGame, scene::UI_setting1);
}

} // namespace vellinor
