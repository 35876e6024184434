/*
 * Lets the two settings be changed and leads to the calculator. The fields and the calculator lie
 * side by side in `pages`, which slides as a whole, while dialogs open in the panel itself and
 * stay in place. An answered dialog writes the setting and its text at once; closing the panel
 * opens the list again if something was written.
 */
#include "tools/calories/logSettingsPanel.h"

#include "core/base/text.h"
#include "lib/alert.h"
#include "lib/btn.h"
#include "lib/saving.h"
#include "tools/calories/calculatorPage.h"
#include "tools/calories/calorieLook.h"

namespace vellinor {

LogSettingsPanel::LogSettingsPanel(Group& parent, App& app) : View(parent, app)
{
    constexpr double middle = 210;
    addBackdrop(pages, grey(0.07, 0.88), [this] { close(); });
    addGoldFrame(pages, {centreX - 120, middle - 70 * k, 240, 140 * k});
    addField({showDataNum, "顯示的資料數量", "請輸入資料數量", " 筆"}, middle - 44 * k);
    addField({dailyKcal, "每日熱量目標", "請輸入熱量", " 大卡"}, middle + 20 * k);
    addCalculatorButton(middle + 105 * k);
    // The calculator waits one screen to the right. Sliding `pages` to -contentWidth brings it to
    // x = 0, and its own way out slides `pages` back to 0.
    pages.emplace<CalculatorPage>(app, *this, [this] { slideTo(0); }).setX(contentWidth);
}

void LogSettingsPanel::addField(const Field& field, double y)
{
    pages.add<Text>(
        {.text = field.caption, .x = centreX, .y = y, .size = 13, .font = Font::bold, .color = grey(0.9)});
    auto& value = pages.add<Text>({.text = numberText(field.setting.read(app.settings)) + field.unit,
                                   .x = centreX,
                                   .y = y + 24 * k,
                                   .size = 13,
                                   .font = Font::bold,
                                   .color = goldColor});
    // The field is copied because the caller's is a temporary. The text can be held by reference:
    // it lies in `pages`, like the button that uses it.
    const auto ask = [this, field, &value] { edit(field, value); };
    pages.add<Button>({.x = centreX, .y = value.y(), .width = 80, .height = 40 * k, .onRelease = ask});
}

void LogSettingsPanel::addCalculatorButton(double y)
{
    pages.add<Button>({.label = "每日消耗總熱量計算機",
                       .x = centreX,
                       .y = y,
                       .width = 145,
                       .height = 32 * k,
                       .cornerRadius = 5,
                       .fill = grey(0.2),
                       .pressedFill = grey(0.3),
                       .size = 11.5,
                       .onRelease = [this] { slideTo(-contentWidth); }});
}

void LogSettingsPanel::edit(const Field& field, Text& value)
{
    const auto store = [this, field, &value](double number) {
        field.setting.write(app.settings, number);
        value.setText(numberText(number) + field.unit);
        // This stays set even if the save fails; closing then opens the list again with the old
        // values.
        isChanged = true;
        afterThisStep(app, value, [this, field, &value](bool isSaved) {
            // The text already shows the new number, so a failed save puts back what the settings
            // hold.
            if (!isSaved)
                value.setText(numberText(field.setting.read(app.settings)) + field.unit);
        });
        return true;
    };
    // The title is the text as it stands, so the dialog shows the present value with its unit.
    askForNumber(
        *this,
        {.title = value.text(), .prompt = field.prompt, .range = field.setting.range, .onNumber = store});
}

void LogSettingsPanel::slideTo(double x)
{
    pages.animate({.x = x, .time = 200ms, .easing = Easing::outQuad});
}

void LogSettingsPanel::close()
{
    remove();
    // The list reads both settings only while it is built, so it has to be opened again to show a
    // change.
    if (isChanged)
        app.goTo(scene::calorie);
}

} // namespace vellinor
