// The fixture of tests that start on the settings screen.
#pragma once

#include "app/appFixture.h"

namespace vellinor {

struct SettingsFixture : AppFixture {
    void openSettings(const Launch& options = {})
    {
        app.launch(options);
        app.goTo(scene::setting);
    }

    // Taps what stands at the right-hand end of that row.
    void tapControl(const QString& label)
    {
        app.scrollTo(label);
        app.tapAt({278, app.text(label).screenBounds().center().y()});
    }

    void closePicker() { app.tapAt({centreX, 100}); }
};

} // namespace vellinor
