/*
 * Assembles the running app from a Config and takes it down again. The constructor locks the
 * documents directory, hooks saving into the scheduler, prepares settings, geometry and theme,
 * defines the scenes and starts the timers; the first screen opens from a timer, after
 * construction. Changes made on the way are held and settled when an event ends, which is why
 * constructor and destructor both end one by hand. On the desktop an unfinished quiz is recorded
 * at the end and read back at the next start.
 */
#include "shell/shell.h"

#include "core/questions/lastChoice.h"
#include "core/questions/questionMarks.h"
#include "core/store/accentColor.h"
#include "core/store/userOptions.h"
#include "lib/saving.h"
#include "platform/display/text.h"
#include "platform/process.h"
#include "shell/backKey.h"
#include "shell/feedDownload.h"
#include "shell/sceneTable.h"

#include <QDir>
#include <QLockFile>

#include <stdexcept>

namespace vellinor {
namespace {

Directory editionDirectory(const Config& config)
{
    // A relative path is made absolute here, so a later change of working directory does not
    // affect it.
    return Directory(config.edition.isEmpty() ? Process::resourceDirectory() + "/edition"
                                              : QDir(config.edition).absolutePath());
}

// A copy that was killed while it wrote its lock has left one that names no process, and so never goes stale.
// The lock of a running copy cannot be removed.
bool acquire(QLockFile& lock)
{
    return lock.tryLock() || (lock.removeStaleLockFile() && lock.tryLock());
}

std::unique_ptr<QLockFile> openDocuments(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path + "/vellinor.lock");
    lock->setStaleLockTime(0); // stale only once its process is gone, however old it is
    // The order matters: the directory must exist before a lock file can be made in it, and
    // recovery may touch the data only while the lock is held, or it could disturb a running copy.
    if (QDir().mkpath(path) && acquire(*lock) && Directory(path).recoverFromInterruption())
        return lock;

    // LockFailedError means that another process holds the lock. A failure of mkpath or of the
    // recovery leaves a different error state and so gets the second message.
    const QString problem = lock->error() == QLockFile::LockFailedError
                                ? "another copy of the app is using " + path + "; close it"
                                : "cannot write to " + path + "; mend that";
    throw std::runtime_error(problem.toStdString() + ", or name another directory with --documents");
}

} // namespace

Shell::Shell(const Config& config, const Host& host, quint32 randomSeed)
    : editionFiles(editionDirectory(config)), edition(mainInfo(editionFiles)),
      lock(openDocuments(config.documents)),
      platform(config.device, config.screen.value_or(Process::fittedToMonitor(config.device.screen)),
               Process::resourceDirectory(), host),
      app{.platform = platform,
          .tables = TableStore(Directory(config.documents)),
          .settings = SettingsStore(app.tables),
          .random = Random(randomSeed),
          .editionFiles = editionFiles,
          .edition = edition}
{
    // Without --service the string is empty and the edition's own address stays.
    if (!config.service.isEmpty())
        app.edition.service = config.service;
    // Installed before the setup below, so that the endEvent at the end of this constructor also
    // saves what the setup has changed.
    platform.scheduler.eventEnd = {.isDue = [this] { return hasStepToTake(app); },
                                   .settle = [this] { saveHeldChanges(app); }};
    setUpSystemBars();
    prepareSettings();
    computeGeometryAndTheme();
    defineScenes(app);
    if (platform.device.isAndroid())
        installBackKey(app);
    startTimers();
    warmUp();
    platform.scheduler.endEvent();
}

Shell::~Shell()
{
    // Outside a quiz an empty record is stored, which clears the one from an earlier run, so the
    // next start does not resume a quiz that was already left.
    if (app.isDesktop()) {
        const auto& chosen = app.selection;
        const ResumeRecord inQuiz{chosen.select11, chosen.select1, chosen.select222, app.run.nowNum222};
        app.setResumeRecord(platform.scenes.current() == scene::quiz ? inQuiz : ResumeRecord());
    }
    // The record above is settled first; clearing the hooks before that would lose it. They
    // capture this, so they must not outlive the shell.
    platform.scheduler.endEvent();
    platform.scheduler.eventEnd = {};
}

void Shell::setUpSystemBars()
{
    constexpr int firstImmersiveLevel = 19;
    // A device without an API level counts as level 19 and so not as old. Level 18 gets
    // lowProfile, level 19 immersiveSticky.
    const bool isOld = platform.device.androidApiLevel.value_or(firstImmersiveLevel) < firstImmersiveLevel;
    platform.system.bars = {.statusBar = "lightTransparent",
                            .androidSystemUiVisibility = isOld ? "lowProfile" : "immersiveSticky"};
}

void Shell::prepareSettings()
{
    app.sumUsedTime = app.settings.readNumber("sumUsedTime");
    // A stored "0" is replaced by the edition's title; any other category is kept.
    if (lastCategory(app.settings) == "0")
        saveLastCategory(app.settings, app.edition.input_appTitle);
    if (app.isDesktop()) {
        // The authors check papers in their own order, and go on where they stopped.
        option::shuffleOptions.set(app.settings, false);
        option::shuffleQuestions.set(app.settings, false);
        app.LLLLL = loadResumeRecord(app.tables);
    }
}

void Shell::computeGeometryAndTheme()
{
    const Device& device = platform.device;
    // The bottom height is what lies below the safe area. If that area starts 20 down and is 440
    // high in a content height of 480, 20 remain; max keeps a small excess from turning it
    // negative.
    app.geometry = {.topBgY0 = device.safeAreaTop(),
                    .topBgY = 33 * platform.display.aspectFactor(),
                    .bottomHeight =
                        std::max(0.0, contentHeight - device.safeAreaTop() - device.safeAreaHeight())};
    app.applyTheme();
    app.theme.accentColor = loadAccentColor(app.settings, app.tables, app.edition.input_startColor);
}

void Shell::startTimers()
{
    const Group& stage = platform.display.stage();
    // The status is looked at once, here; after that the request is repeated every 3 seconds, ten
    // times in all.
    if (!platform.device.isAndroid() && platform.system.trackingStatus() == System::Tracking::notDetermined)
        stage.every(3s, 10, [this] { platform.system.requestTracking(); });
    stage.every(100s, endlessly, [this] { app.saveUsageTime(); });
    // Opened from a timer, so the constructor can finish first, warmUp included.
    stage.after(app.isDesktop() ? 50ms : 400ms, [this] { openFirstScreen(); });
}

// Spends the wait for the first screen on what would otherwise slow that screen and the first tap.
void Shell::warmUp()
{
    platform.display.prefetchPictures(
        {"images/level0Top.png", "images/level0Fade.png", "images/level0Circle.png"});
    // Measuring a single Chinese character makes the text system find and load a font for it now,
    // once for each weight.
    for (const Font font : {Font::regular, Font::bold})
        Text::measure("題", 16, font);
    // Loads the three tables of marks into the app's own store ahead of their first use.
    for (const char* file : {starsFile, heartsFile, notesFile})
        app.tables.load(file);
}

void Shell::openFirstScreen()
{
    app.goTo(scene::level0);
    // The first request sets up the network, which must not hold up the first frame.
    platform.display.stage().after(100ms, [this] { downloadFeedIfDue(app); });
}

} // namespace vellinor
