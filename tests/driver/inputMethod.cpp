/*
 * Keeps one piece of composed text and the object it was sent to, and turns Qt's focus, commit,
 * reset and tap calls into input method events. The behaviour field decides whether a call commits
 * the text, drops it or leaves it, and which object gets it. Every event leaves through send(), at
 * once except for the two that resetEngine() queues.
 */
#include "driver/inputMethod.h"

#include "driver/inputMethodPlugin.h"

#include <QGuiApplication>
#include <QInputMethodEvent>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformintegration.h>

namespace vellinor {
DriverInputContext& DriverInputContext::current()
{
    auto* context =
        dynamic_cast<DriverInputContext*>(QGuiApplicationPrivate::platformIntegration()->inputContext());
    if (!context)
        throw std::runtime_error("the driver's input method is not in use");
    return *context;
}

void DriverInputContext::setFocusObject(QObject* object)
{
    // The text still goes to the object that is losing the focus. The exchange empties composing
    // before the event is sent, so a nested call finds nothing to commit twice.
    if (behaviour == InputMethod::commitDoesNothing && object != owner && !composing.isEmpty())
        send(owner, std::exchange(composing, {}));
}

void DriverInputContext::commit()
{
    if (behaviour == InputMethod::commitDoesNothing)
        return;
    if (!composing.isEmpty())
        send(qApp->focusObject(), composing);
    // Has to run before the clear below, since it takes its text from composing: "bone" is
    // committed once above and a second time by the queued events.
    if (behaviour == InputMethod::resetCommitsAgain)
        resetEngine();
    composing.clear();
}

void DriverInputContext::reset()
{
    switch (behaviour) {
    case InputMethod::plain:
        // An event with both strings empty removes the composed text without committing it.
        if (!std::exchange(composing, {}).isEmpty())
            send(owner, {});
        break;
    case InputMethod::commitDoesNothing:
        if (!composing.isEmpty())
            send(owner, std::exchange(composing, {}));
        break;
    case InputMethod::resetCommitsAgain:
        resetEngine();
        break;
    }
}

// A tap in the composed text.
void DriverInputContext::invokeAction(QInputMethod::Action action, int)
{
    if (action != QInputMethod::Click)
        return;
    if (behaviour == InputMethod::commitDoesNothing)
        reset();
    else
        commit();
}

// The engine commits what it still holds when it is reset, and its answer arrives with the next events,
// to whatever has the keyboard by then: first the end of the composed text, then the commit.
void DriverInputContext::resetEngine()
{
    const QString held = std::exchange(composing, {});
    if (held.isEmpty())
        return;
    // The queued call is dropped if this context is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, held] {
            send(qApp->focusObject(), {});
            send(qApp->focusObject(), held);
        },
        Qt::QueuedConnection);
}

void DriverInputContext::compose(const QString& text)
{
    composing = text;
    owner = qApp->focusObject();
    send(owner, {}, text);
}

void DriverInputContext::commitText(const QString& text)
{
    composing.clear();
    owner = qApp->focusObject();
    send(owner, text);
}

void DriverInputContext::send(QObject* receiver, const QString& committed, const QString& composed) const
{
    if (!receiver)
        return;
    QInputMethodEvent event(composed, {});
    event.setCommitString(committed);
    QCoreApplication::sendEvent(receiver, &event);
}

} // namespace vellinor

Q_IMPORT_PLUGIN(DriverInputContextPlugin)
