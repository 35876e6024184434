// What the system shows above the app: alerts, one after another, and the activity indicator.
// While either is up, the app gets no touches.
#pragma once

#include "platform/display/displayObject.h"

#include <QStringList>

#include <deque>

namespace vellinor {

struct NativeAlert {
    QString title;
    QString message;
    QStringList buttons;
    std::function<void(int index)> onButton; // counted from 0; called after the alert has gone
};

class NativeDialogs {
public:
    explicit NativeDialogs(Display& display) : display(display) {}

    void showAlert(NativeAlert alert);
    const NativeAlert* currentAlert() const { return alerts.empty() ? nullptr : &alerts.front(); }
    void pressAlertButton(int index);

    void setActivityIndicator(bool shown);
    bool showsActivityIndicator() const { return bool(indicator); }

private:
    void drawCurrentAlert();
    double addAlertTexts(Group& panel, const NativeAlert& alert) const;
    void addAlertButtons(Group& panel, const QStringList& labels, double top);

    Display& display;
    std::deque<NativeAlert> alerts;
    Handle<Group> alertView;
    Handle<Group> indicator;
};

} // namespace vellinor
