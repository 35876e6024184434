#include "shell/backKey.h"

#include "lib/alert.h"

namespace vellinor {
namespace {

bool closeAnOverlay(const Overlays& overlays)
{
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

void goBackByKey(App& app)
{
    Group& stage = app.platform.display.stage();
    if (closeAnOverlay(app.overlays))
        return;
    if (!app.previousPage) {
        roundedAlert(app, "提示", "是否要結束程式?", stage, [&app] { app.platform.system.quit(); });
    } else if (isInQuiz(app)) {
        roundedAlert(app, "提示", "是否要結束測驗?", stage, [&app] {
            if (isInQuiz(app))
                app.goBack();
        });
    } else {
        app.goBack();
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
