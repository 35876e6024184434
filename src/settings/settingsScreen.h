// The switches that steer the paper list and the quiz, the theme, and the way to the smaller screens.
#pragma once

#include "settings/settingsList.h"

namespace vellinor {

class SettingsScreen : public Screen {
public:
    using Screen::Screen;
    void build() override { buildSettingsView(); }

private:
    void buildSettingsView();
    void addRows(SettingsList& list);
    void addRewardRows(SettingsList& list);
    void addYearRangeRow(SettingsList& list);
    void addAutoNextRow(SettingsList& list);
    void addSetSizeRow(SettingsList& list);

    Action goingTo(SceneId scene);
    Action choosing(AppearanceKind kind);
    void switchTheme();
    void offerGroupPage();
    void openPicker(const NumberOption& option, int selected, std::function<void(const QString&)> show);

    Handle<Text> setSizeText;
};

} // namespace vellinor
