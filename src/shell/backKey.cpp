/*
 * Turns the release of the back key into one step back. goBackByKey tries its cases in a fixed
 * order: on the home screen it offers to quit, elsewhere it closes one overlay, and only if none
 * was open does it leave the screen.
 */
#include "shell/backKey.h"

#include "lib/alert.h"

namespace vellinor {
namespace {

bool closeAnOverlay(const Overlays& overlays)
{
    // One press closes one overlay, the first that is open in this order, so two open overlays
    // take two presses.
    for (const auto& overlay : {overlays.formGroup, overlays.webGroup, overlays.notebookGroup}) {
        if (overlay) {
            overlay.remove();
            return true;
        }
    }
    return false;
}

bool isInQuiz(const App& app)
{
    return app.platform.scenes.current() == scene::quiz;
}

// The home screen, and the wait before it; a word look-up left open there does not count.
bool isOnHomeScreen(const App& app)
{
    return !app.previousPage && !app.overlays.formGroup && !app.overlays.notebookGroup;
}

void leaveScreen(App& app)
{
    if (isInQuiz(app)) {
        roundedAlert(app, "提示", "是否要結束測驗?", app.platform.display.stage(), [&app] {
            // Asked again on confirmation, since the quiz may have been left while the alert was
            // open.
            if (isInQuiz(app))
                app.goBack();
        });
    } else {
        app.goBack();
    }
}

void goBackByKey(App& app)
{
    if (isOnHomeScreen(app)) {
        roundedAlert(app, "提示", "是否要結束程式?", app.platform.display.stage(),
                     [&app] { app.platform.system.quit(); });
    } else if (!closeAnOverlay(app.overlays)) {
        leaveScreen(app);
    }
}

} // namespace

void installBackKey(App& app)
{
    app.platform.keys.listen(app.platform.display.stage(), [&app](KeyEvent event) {
        if (event.key == Key::back && event.phase == KeyEvent::Phase::up)
            goBackByKey(app);
    });
}

} // namespace vellinor
