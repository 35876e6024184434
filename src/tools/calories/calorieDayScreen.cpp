/*
 * Shows one day of the log and edits it through dialogs. The list is drawn from `day` alone, and a
 * meal is known by its index there, so the rows are drawn anew whenever the day changes. Answers
 * about meals and the title go through changeDay, which alters a copy, hands it to the log, keeps
 * it as `day` and redraws. Removing the whole day goes to the log directly and leaves the screen.
 */
#include "tools/calories/calorieDayScreen.h"

#include "lib/alert.h"
#include "lib/saving.h"
#include "lib/topBar.h"
#include "tools/calories/calorieLook.h"
#include "tools/calories/mealActionPanel.h"

namespace vellinor {
namespace {

// These are placed from the middle of the row.
constexpr double nameLeft = 52 - centreX;
constexpr double kcalRight = 268 - centreX;

void addMealTexts(Group& row, const MealEntry& meal, const QString& name)
{
    // A meal without a note and one with an empty note look the same: the name stays in the middle
    // of the row. With text in the note, the name moves up by 8 and the note goes below it.
    const QString note = meal.note.value_or("");
    // The energy text is added before the name because its left edge limits the name. If that edge
    // lies at 200 on the screen, the name gets 200 - 52 - 6 = 142.
    const auto& kcal = row.add<Text>({.text = meal.kcal + " 大卡",
                                      .x = kcalRight,
                                      .anchor = anchor::right,
                                      .size = 14,
                                      .font = Font::bold,
                                      .color = goldColor});
    row.add<Text>({.text = name,
                   .x = nameLeft,
                   .y = note.isEmpty() ? 0 : -8 * row.k,
                   .anchor = anchor::left,
                   .size = 14,
                   .font = Font::bold,
                   .color = goldColor})
        .shrinkToFit({.width = kcal.left() - nameLeft - 6});
    row.add<Text>({.text = note,
                   .x = nameLeft,
                   .y = 14 * row.k,
                   .anchor = anchor::left,
                   .size = 10,
                   .color = grey(0.6)})
        .shrinkToFit({.width = kcalRight - nameLeft, .times = 8});
}

} // namespace

void CalorieDayScreen::build()
{
    list = &addCaloriePage(app, view(), day.title);
    const double lineY = geometry.barBottom() + 0.5 * k;
    add<Line>({.from = {0, lineY}, .to = {contentWidth, lineY}, .color = grey(0.4, 0.3)});
    addHeaderButtons();
    drawMeals();
}

void CalorieDayScreen::addHeaderButtons()
{
    addBarButton(app, view(), {.x = 260, .width = 40, .onRelease = [this] { askForTitle(); }})
        .add<Image>({.name = "images/edit.png", .width = 21});
    addBarButton(app, view(),
                 {.label = "刪除", .width = 40, .size = 12, .onRelease = [this] { confirmDayRemoval(); }});
}

void CalorieDayScreen::drawMeals()
{
    // The count is also the index of the meal that the + button would add. With three meals the
    // rows stand at 50, 116 and 182 times k, the button at 248, and the spacer at 314 so that the
    // list can scroll past it.
    const size_t count = day.meals.size();
    // The + button goes too, as it holds the old count.
    list->content().clear();
    for (size_t meal = 0; meal < count; ++meal)
        addMealRow(meal);
    addFramedButton(list->content(), {.label = "+",
                                      .x = centreX,
                                      .y = rowY(count),
                                      .width = 50,
                                      .height = 40 * k,
                                      .size = 18,
                                      .onRelease = [this, count] { askForKcal(count, "提示"); }});
    list->content().add<Spacer>({.y = rowY(count + 1)});
}

void CalorieDayScreen::addMealRow(size_t meal)
{
    const auto open = [this, meal] { showMealActions(meal); };
    Button& row = addFramedButton(
        list->content(), {.x = centreX, .y = rowY(meal), .width = 250, .height = 50 * k, .onRelease = open});
    addMealTexts(row, day.meals[meal], day.nameOf(meal));
}

void CalorieDayScreen::showMealActions(size_t meal)
{
    // The dialog for the energy has this as its title, so the old value can be read while the new
    // one is typed.
    const QString nameWithKcal = day.nameOf(meal) + " (" + day.meals[meal].kcal + "大卡)";
    // The actions run after this method has returned, so they hold copies of the index and the
    // title.
    addMealActionPanel(view(), day.nameOf(meal),
                       {{"修改熱量", [=, this] { askForKcal(meal, nameWithKcal); }},
                        {"修改名稱", [=, this] { askForLabel(meal, &MealEntry::name, "請輸入餐點名稱"); }},
                        {"增加備註", [=, this] { askForLabel(meal, &MealEntry::note, "請輸入備註"); }},
                        {"刪除餐點", [=, this] { confirmMealRemoval(meal); }}});
}

void CalorieDayScreen::askForKcal(size_t meal, const QString& title)
{
    // Text that is not a valid amount stops at the first test: the day is untouched and the answer
    // is false. The inner function may capture by reference because changeDay calls it before
    // returning.
    const auto store = [this, meal](const QString& text) {
        return isKcalText(text) && changeDay([&](CalorieDay& changed) { changed.setKcal(meal, text); });
    };
    add<InputPanel>(
        {.title = title, .prompt = "請輸入熱量 (大卡)", .kind = TextInput::Kind::number, .onSubmit = store});
}

void CalorieDayScreen::askForLabel(size_t meal, MealLabel label, const QString& prompt)
{
    // The member pointer picks the name or the note, so one method serves both. The meal must
    // already exist: unlike setKcal, this indexes the list directly, and the index after the last
    // meal is out of range.
    const auto store = [this, meal, label](const QString& text) {
        return fitsMealLabel(text) &&
               changeDay([&](CalorieDay& changed) { changed.meals[meal].*label = text; });
    };
    add<InputPanel>({.title = day.nameOf(meal), .prompt = prompt, .onSubmit = store});
}

void CalorieDayScreen::askForTitle()
{
    const auto store = [this](const QString& text) {
        const bool isRenamed =
            isDayTitle(text) && changeDay([&](CalorieDay& changed) { changed.title = text; });
        // The title in the bar is drawn by build and not by drawMeals, so a new title needs the
        // scene opened again.
        if (isRenamed)
            app.goTo(scene::calorie1);
        return isRenamed;
    };
    add<InputPanel>({.title = day.title, .prompt = "請輸入名稱", .onSubmit = store});
}

void CalorieDayScreen::confirmMealRemoval(size_t meal)
{
    askNatively(app, "提示", "是否刪除此餐點?", view(), [this, meal] {
        // The meals after the removed one move down by one: of meals 0, 1 and 2, removing 1 turns
        // 2 into 1. The redraw in changeDay gives the rows their new indexes.
        changeDay([meal](CalorieDay& changed) { changed.meals.erase(changed.meals.begin() + meal); });
        app.goTo(scene::calorie1);
    });
}

void CalorieDayScreen::confirmDayRemoval()
{
    askNatively(app, day.title, "是否刪除此紀錄?", view(), [this] {
        // `dayIndex` no longer stands for this day afterwards, so the screen is left and not
        // redrawn.
        log.removeDay(dayIndex);
        app.goBack();
        goToIfNotSaved(app, scene::calorie);
    });
}

// True, so that the panel that asked closes: a step that fails builds the screen anew from what is stored.
bool CalorieDayScreen::changeDay(const std::function<void(CalorieDay&)>& change)
{
    CalorieDay changed = day;
    change(changed);
    // The log gets the copy before it is moved into `day`, as the move leaves nothing dependable
    // in it. drawMeals reads `day`, so it has to follow both.
    log.replaceDay(dayIndex, changed);
    day = std::move(changed);
    drawMeals();
    goToIfNotSaved(app, scene::calorie1);
    return true;
}

} // namespace vellinor
