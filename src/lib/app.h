// The context that every screen is given: the platform, the stores, the edition, and all state that
// outlives a screen. The shell owns it.
#pragma once

#include "core/base/random.h"
#include "core/base/sharedState.h"
#include "core/edition/examinationQuestions.h"
#include "core/edition/modifiedFile.h"
#include "core/store/resumeRecord.h"
#include "core/store/settingsStore.h"
#include "lib/scenes.h"
#include "lib/theme.h"
#include "platform/platform.h"

namespace vellinor {

struct Geometry {
    double topBgY0 = 0;      // the inset above the top bar
    double topBgY = 0;       // the bar's height below that inset
    double bottomHeight = 0; // the band kept free at the bottom

    double barMiddle() const { return topBgY0 + topBgY / 2; }
    double barBottom() const { return topBgY0 + topBgY; }
    double safeBottom() const { return contentHeight - bottomHeight; }
};

// What the back key closes before it leaves a screen, in this order.
struct Overlays {
    Handle<Group> formGroup;     // the quiz's enlarged figure, report page or search page
    Handle<Group> webGroup;      // the word look-up
    Handle<Group> notebookGroup; // the note editor
};

// What the appearance picker shows.
enum class AppearanceKind { accentColor, starIcon };

// Told how each step that saves what an event held has ended, for as long as its owner lives.
struct SaveWatcher {
    Life owner;
    std::function<void(bool isSaved)> settled;
};

struct App {
    Platform& platform;
    TableStore tables;
    SettingsStore settings;
    Random random;

    Directory editionFiles;
    EditionConfig edition;
    CorrectionTables corrections;
    PaperShelf paperShelf;

    Geometry geometry;
    Theme theme;
    std::optional<SceneId> previousPage;
    Overlays overlays;
    Handle<Group> hintBubble;
    std::vector<SaveWatcher> saveWatchers;
    std::vector<SaveWatcher> nextStepWatchers; // told once, and then forgotten
    double sumUsedTime = 0;                    // milliseconds of use before this launch

    Selection selection;
    ResumeRecord LLLLL;

    RunState run;

    BankDraft bankDraft;

    AppearanceKind UI_settingSelect = AppearanceKind::accentColor;
    std::optional<int> cardLv; // the card game's level, from 1; unset: it asks for one
    int selectCalorieData = 1; // position of the calorie log's day to show, from 1

    bool isDesktop() const { return platform.device.isDesktop(); }

    void goTo(SceneId scene) { platform.scenes.goTo(scene); }
    void goBack();

    // Reads the theme from its setting; screens take it when they are next built.
    void applyTheme();

    // Stores the total time of use, and returns it in milliseconds.
    double saveUsageTime();

    void setResumeRecord(const ResumeRecord& record);
};

} // namespace vellinor
