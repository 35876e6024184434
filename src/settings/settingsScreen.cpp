/*
 * Builds the settings card and connects its rows to options, pickers and other scenes.
 * buildSettingsView makes the frame and addRows fills it in display order, with helpers for the
 * rows that need more than a label and a switch. Plain switches save themselves through
 * SettingsList, while the wheel and the auto-next control change a setting here and call
 * showStoredIfNotSaved themselves. Colours are fixed when a view is built, so a change of theme
 * means building the whole view again.
 */
#include "settings/settingsScreen.h"

#include "core/store/preferences.h"
#include "lib/alert.h"
#include "lib/btn.h"
#include "lib/topBar.h"
#include "platform/widgets/pickerWheel.h"

namespace vellinor {
namespace {

// Any type other than afterRightAnswer gets the second wording, which moves on after every answer.
QString autoNextLabel(AutoNextType type)
{
    return type == AutoNextType::afterRightAnswer ? "答對時自動跳到下一題" : "答題後自動跳到下一題";
}

} // namespace

void SettingsScreen::buildSettingsView()
{
    addVeil(view(), grey(0, 0.08));
    addTopBar(app, "設定", centreX, view());
    backBtn(app, goingTo(scene::level0), view());
    auto& scroll = view().add<ScrollView>(
        {.top = geometry.barBottom() + k, .bottomPadding = 15 * k + geometry.bottomHeight});
    addRows(scroll.content().emplace<SettingsList>(app));
    addBarButton(app, view(), {.label = "意見回饋", .width = 70, .onRelease = goingTo(scene::forms)});
}

void SettingsScreen::addRows(SettingsList& list)
{
    addRewardRows(list);
    list.addSwitchRow("黑底模式", option::darkTheme, [this] { switchTheme(); });
    list.addSwitchRow("隨機順序出題", option::shuffleQuestions);
    addYearRangeRow(list);
    list.addSwitchRow("自動將答錯的題目加到愛心", option::autoSaveWrong);
    addAutoNextRow(list);
    list.addSwitchRow("查詢問題時開啟新視窗", option::queryBrowser);
    list.addSwitchRow("隨機選項順序", option::shuffleOptions);
    addSetSizeRow(list);
    list.addArrowRow("備份資料 (測試)", goingTo(scene::backup));
    list.addSwitchRow("直接顯示正確答案", option::showAnswer);
    list.addArrowRow("更多工具", goingTo(scene::moreApp));
    list.addArrowRow("臉書社團", [this] { offerGroupPage(); });
}

void SettingsScreen::addRewardRows(SettingsList& list)
{
    list.addRow("主題顏色", choosing(AppearanceKind::accentColor))
        .control.add<Circle>({.diameter = 18, .fill = theme.accent()});
    list.addRow("星星圖示", choosing(AppearanceKind::starIcon))
        .control.add<Image>({.name = starImage(starType(app.settings)), .width = 21});
    list.addRow("成就獎勵", goingTo(scene::achievement))
        .control.add<Image>({.name = "images/prize.png", .width = 16});
}

void SettingsScreen::addYearRangeRow(SettingsList& list)
{
    const auto wording = [this](const QString& years) {
        return "只顯示 " + years + " " + app.edition.input_selectYearText + "內的題目";
    };
    // The row carries two settings: its switch turns the limit on or off, and the button laid over
    // its label picks the number of years.
    Text& label = list.addSwitchRow(wording(option::years.read(app.settings)), option::limitYears);
    const auto show = [&label, wording](const QString& years) { label.setText(wording(years)); };
    // Sized from the label as first worded. A label 200 wide runs from 30 to 230; the button is
    // then 215 wide around 140, so it runs from 32.5 to 247.5.
    list.add<Button>({.x = label.bounds().center().x() + 10,
                      .y = label.y(),
                      .width = label.width() + 15,
                      .height = 32 * k,
                      .image = "image/no.png",
                      .pressedImage = "image/no1.png",
                      .alpha = 0.6,
                      .onRelease = [this, show] { openPicker(option::years, 0, show); }});
}

void SettingsScreen::addAutoNextRow(SettingsList& list)
{
    Text& label = list.addSwitchRow(autoNextLabel(readAutoNextType(app.settings)), option::autoNextQuestion);
    // Changes only which of the two types applies; whether auto-next is on at all stays with the
    // switch. The type is read back from the settings, so the label shows what they now hold.
    const auto turn = [this, &label] {
        turnAutoNextType(app.settings);
        label.setText(autoNextLabel(readAutoNextType(app.settings)));
        showStoredIfNotSaved(app);
    };
    // The control is 35 wide and placed by its centre, so an offset of 24.5 leaves a gap of 7
    // between label and control.
    list.addControl(label.right() + 24.5, label.y(), turn)
        .add<Image>({.name = "images/turn2.png", .width = 25, .tint = grey(0.6)});
}

void SettingsScreen::addSetSizeRow(SettingsList& list)
{
    // The text is kept in a member because the picker's callback needs it later, long after this
    // method has returned. Each rebuild of the view assigns it anew. The wheel opens at the stored
    // size.
    setSizeText = list.addValueRow("隨機試題的題數", option::randomSetSize.read(app.settings), [this] {
        openPicker(option::randomSetSize, option::randomSetSize.storedIndex(app.settings),
                   [this](const QString& size) { setSizeText->setText(size); });
    });
}

Action SettingsScreen::goingTo(SceneId scene)
{
    return [this, scene] { app.goTo(scene); };
}

Action SettingsScreen::choosing(AppearanceKind kind)
{
    return [this, kind] {
        // Set before the move, so that the choice is in place when the appearance screen is built.
        app.UI_settingSelect = kind;
        app.goTo(scene::UI_setting1);
    };
}

void SettingsScreen::switchTheme()
{
    // Called by the dark mode switch once its option is set, so applyTheme works from the new
    // value. It must come before the rebuild, which picks its colours from the theme.
    app.applyTheme();
    view().clear();
    buildSettingsView();
}

void SettingsScreen::offerGroupPage()
{
    roundedAlert(app, "提示", "是否要開啟臉書社團?", view(),
                 [this] { app.platform.system.openUrl(app.edition.facebookGroup); });
}

// The first touch beside the wheel takes its value, and does nothing else.
void SettingsScreen::openPicker(const NumberOption& option, int selected,
                                std::function<void(const QString&)> show)
{
    auto& picker = view().add<Group>();
    // The catcher goes in before the wheel, so the wheel lies over it and the catcher is left with
    // the touches beside it.
    Rect& catcher = addVeil(picker, transparent);
    auto& pickerWheel = picker.add<PickerWheel>({.values = option.values(),
                                                 .selected = selected,
                                                 .top = geometry.safeBottom() - 160,
                                                 .fill = theme.pick(white, nightPanel),
                                                 .textColor = theme.ink()});
    // The key is copied and the callback moved in, because this handler runs after openPicker has
    // returned and its parameters are gone.
    catcher.setOnTouch([this, &picker, &pickerWheel, key = option.key, show = std::move(show)](const Touch&) {
        // Read before the removal, which takes the wheel away together with its group.
        const QString value = pickerWheel.value();
        picker.remove();
        app.settings.hold(key, value);
        show(value);
        showStoredIfNotSaved(app);
    });
}

} // namespace vellinor
