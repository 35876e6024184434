/*
 * Builds the calculator form from the profile and rebuilds it after a change. The constructor lays
 * down the fixed parts once; refresh empties the form and fills it again, so nothing drawn there
 * needs updating in place. A touch on a choice passes its change to tdeeBtnRelease, which applies,
 * saves and redraws it. A typed measure takes the same path once its dialog has been answered.
 */
#include "tools/calories/calculatorPage.h"

#include "core/base/text.h"
#include "lib/alert.h"
#include "lib/btn.h"
#include "lib/saving.h"
#include "tools/calories/calorieLook.h"

namespace vellinor {
namespace {

// clang-format off
constexpr auto advice =
    "當你在減脂時，你的熱量攝入應該落在你的基礎代謝率（BMR）和每日消耗總熱量（TDEE）之間。這樣可以確保你在創造熱量赤字的同時，仍然給予身體足夠的營養，並有足夠的能量支持日常活動和運動。";
// clang-format on

Text& addBoldText(Group& form, const QString& text, QPointF place, const QColor& color)
{
    return form.add<Text>(
        {.text = text, .x = place.x(), .y = place.y(), .size = 12, .font = Font::bold, .color = color});
}

double choiceAlpha(bool isChosen)
{
    return isChosen ? 1 : 0.3;
}

} // namespace

CalculatorPage::CalculatorPage(Group& parent, App& app, Group& dialogLayer, Action onLeave)
    : View(parent, app), dialogLayer(dialogLayer)
{
    // The rows use the same spacing as the frame, so both shrink together. With k = 1.25, spacing
    // is 1.0 and the frame is 285 high, where k alone would make it about 356.
    const double height = 285 * spacing;
    const double top = centreY - height / 2 - 35 * k;
    addBackdrop(*this, grey(0.07), std::move(onLeave));
    addGoldFrame(*this, {centreX - 120, top, 240, height});
    add<Text>({.text = advice,
               .x = centreX,
               .y = top + height + 14 * k,
               .anchor = anchor::top,
               .wrapWidth = 290,
               .size = 10.5,
               .color = grey(0.6)});
    // The form starts at the top of the frame, so the rows count their y from there. It has to
    // exist before refresh, which uses the pointer unchecked.
    form = &add<Group>({.y = top});
    holdCalculatorProfile(app.tables, profile);
    refresh();
}

void CalculatorPage::refresh()
{
    // The button whose release led here can be among what is cleared.
    form->clear();
    addSex("男", CalculatorProfile::Sex::male, centreX - 35);
    addSex("女", CalculatorProfile::Sex::female, centreX + 35);
    addMeasure({&CalculatorProfile::age, "年齡", "請輸入年齡", " 歲"}, centreX - 70);
    addMeasure({&CalculatorProfile::height, "身高", "請輸入身高", " 公分"}, centreX);
    addMeasure({&CalculatorProfile::weight, "體重", "請輸入體重", " 公斤"}, centreX + 70);
    addActivityLevels();
    addResult("基礎代謝率(BMR)：", profile.bmr(), 245 * spacing);
    addResult("每日消耗總熱量(TDEE)：", profile.tdee(), 267 * spacing);
}

void CalculatorPage::addSex(const QString& label, CalculatorProfile::Sex sex, double x)
{
    Text& text = addBoldText(*form, label, {x, 20 * spacing}, goldColor);
    text.setAlpha(choiceAlpha(profile.sex == sex));
    addTouchArea(text, {58, 44}, [this, sex] { profile.sex = sex; });
}

void CalculatorPage::addMeasure(const Measure& measure, double x)
{
    addBoldText(*form, measure.caption, {x, 47 * spacing}, grey(0.9));
    Text& value =
        addBoldText(*form, numberText(profile.*measure.value) + measure.unit, {x, 67 * spacing}, goldColor);
    addTouchArea(value.shrinkToFit({.width = 66}), {58, 44}, [this, measure] { edit(measure); });
}

void CalculatorPage::addActivityLevels()
{
    // The levels have a fixed stretch between the measures and the results. In units of spacing
    // the first stands at 99 and a fifth would stand at 215; a sixth, at 244, would run into the
    // first result at 245.
    double y = 99 * spacing;
    for (const ActivityLevel& level : activityLevels) {
        // The chosen level is found by address, so activityLevel() has to return a reference to an
        // element of activityLevels; an equal copy would leave the whole list dimmed.
        const auto& label = form->add<Text>({.text = level.label,
                                             .x = centreX,
                                             .y = y,
                                             .size = 12.5,
                                             .color = goldColor,
                                             .alpha = choiceAlpha(&level == &profile.activityLevel())});
        // The profile keeps the factor, not the level. The areas are as high as the rows are
        // apart, 29, so they meet without a gap.
        addTouchArea(label, {220, 29}, [this, factor = level.factor] { profile.move = factor; });
        y += 29 * spacing;
    }
}

void CalculatorPage::addResult(const QString& caption, double kcal, double y)
{
    form->add<Text>(
        {.text = caption + numberText(kcal), .x = centreX, .y = y, .size = 12.5, .color = grey(0.9)});
}

void CalculatorPage::addTouchArea(const Text& text, QSizeF size, const Action& action)
{
    form->add<Button>({.x = text.x(),
                       .y = text.y(),
                       .width = size.width(),
                       .height = size.height() * spacing,
                       .onRelease = [this, action] { tdeeBtnRelease(action); }});
}

// What could not be saved is taken back.
void CalculatorPage::tdeeBtnRelease(const Action& action)
{
    // The action runs first because it can belong to a button that refresh clears. Do not use it
    // after that call.
    action();
    saveCalculatorProfile(app.tables, profile);
    refresh();
    // The new values are on show before the outcome of the save is known. If the save fails, the
    // stored profile is read again and drawn over them.
    afterThisStep(app, *this, [this](bool isSaved) {
        if (isSaved)
            return;
        profile = loadCalculatorProfile(app.tables);
        refresh();
    });
}

void CalculatorPage::edit(const Measure& measure)
{
    // The member pointer is copied because the dialog is answered after this method has returned.
    // The number has already passed the range, so the answer is true and the dialog closes.
    const auto store = [this, value = measure.value](double number) {
        tdeeBtnRelease([this, value, number] { profile.*value = number; });
        return true;
    };
    askForNumber(dialogLayer, {.prompt = measure.prompt, .range = bodyMeasureRange, .onNumber = store});
}

} // namespace vellinor
