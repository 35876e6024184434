/*
 * Fills a scrolling list with a row for each entry that otherApps returns for this edition and its
 * package name. build lays the backdrop, the bar and the back button, then hands each entry to
 * addRow, which stacks icon, words, dividing line and a button as large as the row. Positions
 * inside a row count from its centre, so addIcon and addWords need not know where the row stands.
 * A tap ends in offerStorePage, which asks before it opens the store.
 */
#include "settings/otherAppsScreen.h"

#include "lib/alert.h"
#include "lib/btn.h"
#include "lib/topBar.h"
#include "platform/display/image.h"
#include "platform/widgets/scrollView.h"

namespace vellinor {

void OtherAppsScreen::build()
{
    addVeil(view(), theme.pick(white, transparent));
    addTopBar(app, "更多工具", centreX, view());
    backBtn(
        app, [this] { app.goBack(); }, view());
    auto& scroll = view().add<ScrollView>({.top = geometry.barBottom() + 2, .bottomPadding = 100});
    const auto entries = otherApps(app.editionFiles, app.edition.input_androidAppPackageName);
    // Rows are placed by their centre: index 0 lies at 0.5 and index 1 at 1.5 row heights, so the
    // first row starts flush with the top.
    for (int index = 0; const auto& entry : entries)
        addRow(scroll.content(), entry, (index++ + 0.5) * rowHeight);
}

void OtherAppsScreen::addRow(Group& content, const OtherAppEntry& entry, double y)
{
    auto& row = content.add<Group>({.y = y});
    addIcon(row, entry);
    addWords(row, entry);
    row.add<Line>({.from = {10, rowHeight / 2},
                   .to = {contentWidth, rowHeight / 2},
                   .color = theme.pick(nightBar, grey(0.91)),
                   .width = 0.5,
                   .alpha = 0.2});
    // The entry is captured by value, because the list it comes from is local to build and gone by
    // the time of a tap.
    row.add<Button>({.x = centreX,
                     .width = contentWidth,
                     .height = rowHeight,
                     .pressedFill = grey(0.5, 0.15),
                     .onRelease = [this, entry] { offerStorePage(entry); }});
}

void OtherAppsScreen::addIcon(Group& row, const OtherAppEntry& entry)
{
    constexpr double size = 45;
    // Each corner picture is 22.5 wide and centred 45 * 0.258 = 11.61 from the middle, so it
    // reaches 22.86, just past the icon's edge at 22.5.
    constexpr double maskOffset = 0.258 * size;
    auto& icon = row.add<Group>({.x = 40});
    icon.add<Image>({.name = app.editionFiles.pathOf(entry.iconFile()), .width = size, .height = size * k});
    for (const QPoint corner : {QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1)}) {
        icon.add<Image>({.name = "images/roundEdge.png",
                         .x = corner.x() * maskOffset,
                         .y = corner.y() * maskOffset * k,
                         .width = size / 2,
                         .height = size / 2 * k,
                         .tint = theme.pick(white, nightBackground),
                         .mirrored = corner.x() > 0,
                         .flipped = corner.y() > 0});
    }
}

void OtherAppsScreen::addWords(Group& row, const OtherAppEntry& entry)
{
    auto& words = row.add<Group>({.x = 76});
    const auto& title =
        words.add<Text>({.text = entry.A, .anchor = anchor::topLeft, .size = 12.8, .color = theme.ink()});
    words.add<Text>({.text = entry.D,
                     .y = title.bottom() + 5 * k,
                     .anchor = anchor::topLeft,
                     .wrapWidth = 235,
                     .size = 10,
                     .color = theme.ink(1, 0.6)});
    // The height is known only once both texts are in, so the centring comes last: a block 40 high
    // starts at -20.
    words.setY(-words.height() / 2);
}

void OtherAppsScreen::offerStorePage(const OtherAppEntry& entry)
{
    roundedAlert(app, "提示", "是否開啟App Store呢?", view(),
                 [this, entry] { app.platform.system.showStorePage(entry.Android, entry.iOS); });
}

} // namespace vellinor
