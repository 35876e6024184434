// The card of the settings screen: rows with a label at the left and a control at the right.
#pragma once

#include "core/store/userOptions.h"
#include "lib/screen.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "platform/widgets/button.h"

namespace vellinor {

// A save of the settings screen that fails builds it anew from what is stored, the theme too.
void showStoredIfNotSaved(App& app);

class SettingsList : public View {
public:
    SettingsList(Group& parent, App& app);

    // Each adds a row under the last one. What is added to `control` is centred on it.
    struct Row {
        Text& label;
        Button& control;
    };
    Row addRow(const QString& label, Action onRelease);
    void addArrowRow(const QString& label, Action onRelease);
    Text& addSwitchRow(const QString& label, const SwitchOption& option, Action onSwitched = {});

    // Gives the text that shows the value.
    Text& addValueRow(const QString& label, const QString& value, Action onRelease);

    // A control like a row's own, anywhere on the card.
    Button& addControl(double x, double y, Action onRelease);

private:
    Text& addLabel(const QString& label);

    const double pitch = (k > 1 ? 32 : 42) * k;
    const double fontSize = 15 * (k > 1 ? 0.79 : 0.93);
    Rect& card;
    int rowCount = 0;
};

} // namespace vellinor
