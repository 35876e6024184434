// Everything that a phone gives an app, in one place.
#pragma once

#include "platform/display/display.h"
#include "platform/httpClient.h"
#include "platform/keys.h"
#include "platform/nativeDialogs.h"
#include "platform/sceneManager.h"
#include "platform/system.h"

namespace vellinor {

// Builds the services in the order of their declaration, which C++ follows whatever the
// initialiser list says. The scheduler needs the clock, the display needs the scheduler, and
// dialogs, keys and scenes need the display, so reordering these members would hand out unbuilt
// objects.
struct Platform {
    Platform(const Device& device, QSize screen, const QString& artworkDirectory, const Host& host)
        : device(device), clock(host.clock), system(device, host),
          display(screen, artworkDirectory, scheduler)
    {
        display.webEngineModule = host.webEngineModule;
    }

    const Device device;
    // Only a reference, so the host's clock must outlive the platform.
    const Clock& clock;
    System system;
    Scheduler scheduler{clock};
    Display display;
    NativeDialogs dialogs{display};
    Keys keys{display, dialogs};
    SceneManager scenes{display.stage()};
    HttpClient http{scheduler};
};

} // namespace vellinor
