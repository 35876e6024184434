/*
 * Lists the days with their totals and how far each lies from the target, and sums them up below.
 * Empty days are dropped first, then rows are drawn for the days that shownDays counts. A row
 * leads to its day through app.selectCalorieData, which counts from 1, while the log counts from
 * 0. Starting a day follows the same path with position 1.
 */
#include "tools/calories/calorieListScreen.h"

#include "core/base/text.h"
#include "lib/alert.h"
#include "lib/saving.h"
#include "lib/topBar.h"
#include "tools/calories/calorieLook.h"
#include "tools/calories/logSettingsPanel.h"

namespace vellinor {
namespace {

constexpr QColor overTarget{222, 80, 80};
constexpr QColor underTarget{76, 166, 76};

// The columns of the rows and of the summary.
constexpr double titleLeft = 22;
constexpr double totalRight = 248;
constexpr double excessRight = 300;

// How a cell looks. The defaults suit the summary; the rows of the days pass their own size, font
// and colour.
struct Cell {
    double y = 0;
    double size = 12;
    Font font = Font::regular;
    QColor color = grey(0.8);
};

Text& addCell(Group& list, const QString& text, double x, Anchor anchor, const Cell& cell)
{
    return list.add<Text>({.text = text,
                           .x = x,
                           .y = cell.y,
                           .anchor = anchor,
                           .size = cell.size,
                           .font = cell.font,
                           .color = cell.color});
}

Text& addTotal(Group& list, double kcal, const Cell& cell)
{
    return addCell(list, numberText(kcal) + " 大卡", totalRight, anchor::right, cell)
        .shrinkToFit({.width = 110});
}

// The cell is taken by value because its colour is replaced: red above the target, green below it.
// A day exactly on target shows nothing here.
void addExcess(Group& list, double excess, Cell cell)
{
    if (excess == 0)
        return;
    cell.color = excess > 0 ? overTarget : underTarget;
    // The column is narrow: between the totals and the right edge there are 300 - 248 - 4 = 48
    // units, so a long figure is shrunk.
    addCell(list, excessText(excess), excessRight, anchor::right, cell)
        .shrinkToFit({.width = excessRight - totalRight - 4});
}

} // namespace

void CalorieListScreen::build()
{
    // This has to come before the rows, which hold the indexes of their days; a day dropped later
    // would shift them.
    log.dropEmptyDays();
    addDays(addCaloriePage(app, view(), "熱量紀錄").content());
    addHeaderButtons();
}

void CalorieListScreen::addDays(Group& list)
{
    const double target = dailyKcal.read(app.settings);
    const ShownDays shown = shownDays(log.days(), app.settings);
    for (int index = 0; index < shown.count; ++index)
        addDayRow(list, index, target);
    // The summary covers the days shown, and without any there is none.
    if (shown.count > 0)
        addSummary(list, shown.count, shown.kcal, target);
}

void CalorieListScreen::addDayRow(Group& list, int index, double target)
{
    const CalorieDay& day = log.days()[index];
    const double y = rowY(index);
    // Row 0 opens position 1; the day's screen takes the 1 off again.
    const auto open = [this, index] { openDay(index + 1); };
    addFramedButton(list, {.x = centreX, .y = y, .width = 300, .height = 40 * k, .onRelease = open});

    // The total is added first, as its left edge tells how much width the title may take.
    const Text& total = addTotal(list, day.total(), {y, 14, Font::bold, goldColor});
    addCell(list, day.title, titleLeft, anchor::left, {y, 14, Font::bold, grey(0.9)})
        .shrinkToFit({.width = total.left() - titleLeft - 6});
    addExcess(list, kcalExcess(day.total(), target), {.y = y, .font = Font::bold});
}

void CalorieListScreen::addSummary(Group& list, int dayCount, double sum, double target)
{
    // The summary begins where the next row would stand. After three days that is 182 times k, so
    // its lines are at 174 and 198, and the spacer at 382 leaves room to scroll.
    const Cell first{.y = rowY(dayCount) - 8 * k};
    addCell(list, QString("總熱量    共%1筆").arg(dayCount), titleLeft, anchor::left, first);
    addTotal(list, sum, first);
    // The sum is held against the target of as many days: three days at 2000 are measured against
    // 6000, not 2000.
    addExcess(list, kcalExcess(sum, dayCount * target), first);

    const Cell second{.y = first.y + 24 * k};
    addCell(list, "每日目標熱量", titleLeft, anchor::left, second);
    addTotal(list, target, second);
    list.add<Spacer>({.y = rowY(dayCount + 4)});
}

void CalorieListScreen::addHeaderButtons()
{
    const auto openSettings = [this] { emplace<LogSettingsPanel>(app); };
    addBarButton(app, view(), {.x = 208, .width = 50, .pressedFill = transparent, .onRelease = openSettings})
        .add<Image>({.name = "images/info.png", .width = 10.5, .alpha = 0.6});
    addBarButton(app, view(), {.label = "+", .width = 50, .size = 18, .onRelease = [this] { startDay(); }});
}

void CalorieListScreen::startDay()
{
    log.startDay(today);
    // Position 1 is the first day of the log, so this relies on startDay having put today's day
    // there.
    openDay(1);
    goToIfNotSaved(app, scene::calorie);
}

void CalorieListScreen::openDay(int position)
{
    // Set before the change of scene, because the day's screen reads it while it is being
    // constructed.
    app.selectCalorieData = position;
    app.goTo(scene::calorie1);
}

} // namespace vellinor
