// The keys that the app can listen to. Escape is the back key of Android.
#pragma once

#include "platform/display/displayObject.h"

#include <vector>

class QKeyEvent;

namespace vellinor {

class NativeDialogs;

enum class Key { back, left, right, up, down };

struct KeyEvent {
    enum class Phase { down, up };

    Key key;
    Phase phase;
};

class Keys {
public:
    Keys(Display& display, NativeDialogs& dialogs);
    ~Keys();

    // For as long as the owner is on the screen. No key arrives while an alert is up, and no arrow
    // while the user types.
    void listen(const DisplayObject& owner, std::function<void(KeyEvent)> handler);

private:
    struct Listener {
        Life owner;
        std::function<void(KeyEvent)> handler;
    };

    bool take(const QKeyEvent& event);
    void tell(KeyEvent event) const;

    Display& display;
    NativeDialogs& dialogs;
    std::vector<Listener> listeners;
    bool isBackDown = false;
};

} // namespace vellinor
