/*
 * Lists the edition's categories in a table and marks the one chosen last. A tap on a row puts the
 * title into `app.selection` for the running app and into the settings for later, then opens the
 * home scene. On the desktop a row can also show an id looked up in the catalogue.
 */
#include "catalogue/categoryScreen.h"

#include "core/questions/lastChoice.h"
#include "lib/topBar.h"
#include "platform/widgets/tableView.h"

#include <algorithm>

namespace vellinor {
namespace {

constexpr double titleSize = 14.5;

} // namespace

void CategoryScreen::build()
{
    const QStringList titles = app.edition.input_titleText;
    // This is -1 when no category was saved or the saved one is not in the list. Then no row is
    // marked and there is no back button, so the way on is to choose a row.
    const auto chosen = titles.indexOf(lastCategory(app.settings));

    addTopBar(app, app.edition.input_appTitle, centreX, view());
    // The table calls these handlers after `build` has returned, so they hold copies of the titles
    // and the chosen index; references to the locals would dangle.
    add<TableView>(
        {.top = geometry.barBottom() + 0.5,
         .bottom = geometry.safeBottom(),
         .rowCount = static_cast<int>(titles.size()),
         .rowHeight = rowHeight,
         .pressedFill = theme.pressedRow(),
         .drawRow = [=, this](Group& row, int index) { drawRow(row, titles[index], index == chosen); },
         .onRowTap = [=, this](int index) { choose(titles[index]); }});
    if (chosen >= 0)
        backBtn(
            app, [this] { app.goBack(); }, view());
}

void CategoryScreen::drawRow(Group& row, const QString& title, bool isChosen)
{
    // Drawn before the title, so that the colour lies behind the text.
    if (isChosen)
        row.add<Rect>({.width = contentWidth,
                       .height = rowHeight,
                       .anchor = anchor::topLeft,
                       .fill = theme.chosenRow(0.2)});
    row.add<Text>({.text = title,
                   .x = 10,
                   .y = rowHeight / 2,
                   .anchor = anchor::left,
                   .wrapWidth = 302,
                   .size = titleSize,
                   .color = theme.ink(0.86, 0.8)});
    if (app.isDesktop() && app.edition.input_level0ccc.size() > 1)
        addPaperId(row, title);
    row.add<Line>(
        {.from = {0, rowHeight - 0.5}, .to = {contentWidth, rowHeight - 0.5}, .color = theme.divider()});
}

void CategoryScreen::addPaperId(Group& row, const QString& title)
{
    const auto& catalogue = app.edition.input_level0ccc;
    // Entries without an id are passed over, so the first entry of the category that has one
    // supplies it. If none has, the row shows just its title.
    const auto isOfRow = [&](const CatalogueEntry& entry) { return entry.B == title && !entry.P.isEmpty(); };
    if (const auto entry = std::ranges::find_if(catalogue, isOfRow); entry != catalogue.end())
        row.add<Text>({.text = entry->P,
                       .x = contentWidth - 10,
                       .y = rowHeight / 2,
                       .anchor = anchor::right,
                       .size = titleSize,
                       .color = theme.ink(0.86, 0.3)});
}

void CategoryScreen::choose(const QString& title)
{
    app.selection.select0 = title;
    saveLastCategory(app.settings, title);
    app.goTo(scene::level0);
}

} // namespace vellinor
