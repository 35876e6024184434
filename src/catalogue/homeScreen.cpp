#include "catalogue/homeScreen.h"

#include "lib/topBar.h"

namespace vellinor {

void HomeScreen::build()
{
    addTopBar(app, app.settings.readSetting("select0"), centreX, view());
}

} // namespace vellinor
