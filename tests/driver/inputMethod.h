// The driven app's input method, through which the driver composes and commits.
#pragma once

#include "driver/appDriver.h"

#include <QPointer>

#include <qpa/qplatforminputcontext.h>

namespace vellinor {

class DriverInputContext : public QPlatformInputContext {
public:
    // The one that the process's windows use.
    static DriverInputContext& current();

    bool isValid() const override { return true; }
    void setFocusObject(QObject* object) override;
    void commit() override;
    void reset() override;
    void invokeAction(QInputMethod::Action action, int cursorPosition) override;

    // To whatever has the keyboard.
    void compose(const QString& text);
    void commitText(const QString& text);

    InputMethod behaviour = InputMethod::plain;

private:
    void resetEngine();
    void send(QObject* receiver, const QString& committed, const QString& composed = {}) const;

    QString composing;
    QPointer<QObject> owner; // what the composed text was sent to
};

} // namespace vellinor
