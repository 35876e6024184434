/*
 * Shows the edition's form page in a web view under the top bar, with a return bar that leads to
 * the settings.
 */
#include "shell/feedbackScreen.h"

#include "lib/topBar.h"
#include "lib/webToolbar.h"

namespace vellinor {

void FeedbackScreen::build()
{
    addTopBar(app, "意見回饋", centreX, view());
    view().add<WebView>({.top = geometry.barBottom()}).request(app.edition.input_forms);
    addReturnBar(app, view(), geometry.topBgY0, 30 * k + 2, [this] { app.goTo(scene::setting); });
}

} // namespace vellinor
