/*
 * Turns Qt key events into KeyEvents for the listeners, and tells the display by the result of
 * take whether a key is used up. An open alert uses up every key. Otherwise the keys in keyOf go
 * to the listeners, save arrows while the user types, and the rest are used up only while an
 * activity indicator shows.
 */
#include "platform/keys.h"

#include "platform/display/display.h"
#include "platform/nativeDialogs.h"

#include <QKeyEvent>

namespace vellinor {
namespace {

std::optional<Key> keyOf(int code)
{
    constexpr std::pair<int, Key> keys[] = {{Qt::Key_Escape, Key::back}, {Qt::Key_Back, Key::back},
                                            {Qt::Key_Left, Key::left},   {Qt::Key_Right, Key::right},
                                            {Qt::Key_Up, Key::up},       {Qt::Key_Down, Key::down}};
    const auto* found = std::ranges::find(keys, code, &std::pair<int, Key>::first);
    return found == std::end(keys) ? std::nullopt : std::optional(found->second);
}

} // namespace

Keys::Keys(Display& display, NativeDialogs& dialogs) : display(display), dialogs(dialogs)
{
    display.onKey = [this](const QKeyEvent& event) { return take(event); };
}

Keys::~Keys()
{
    display.onKey = nullptr;
}

void Keys::listen(const DisplayObject& owner, std::function<void(KeyEvent)> handler)
{
    // Only here do listeners whose owner is gone leave the list; tell just skips them.
    std::erase_if(listeners, [](const Listener& listener) { return listener.owner.expired(); });
    listeners.push_back({owner.life(), std::move(handler)});
}

bool Keys::take(const QKeyEvent& event)
{
    const bool isDown = event.type() == QEvent::KeyPress;
    if (const NativeAlert* alert = dialogs.currentAlert()) {
        const bool isEnter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
        if (isEnter && isDown && !event.isAutoRepeat() && alert->buttons.size() == 1)
            dialogs.pressAlertButton(0);
        return true;
    }

    const auto key = keyOf(event.key());
    if (!key || (key != Key::back && display.isTyping()))
        return dialogs.showsActivityIndicator();

    // An input method takes the press of an Escape that ends a composition, but not its release.
    const bool isStray =
        key == Key::back && (event.isAutoRepeat() || !(std::exchange(isBackDown, isDown) || isDown));
    // A release of back counts only after a press: the down is told and sets isBackDown, the up is
    // told and clears it, and a second up is stray. Strays are used up all the same. Arrows pass
    // with their repeats.
    if (!isStray)
        tell({*key, isDown ? KeyEvent::Phase::down : KeyEvent::Phase::up});
    return true;
}

void Keys::tell(KeyEvent event) const
{
    // A copy, because a handler may open a screen that listens too.
    for (const Listener& listener : std::vector(listeners)) {
        // Checked at each turn, because an earlier handler may have removed this owner.
        if (!listener.owner.expired())
            listener.handler(event);
    }
}

} // namespace vellinor
