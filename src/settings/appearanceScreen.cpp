/*
 * Shows either the accent colours or the star icons with one set of grid code, which takes all
 * that differs from a Collection. The star total decides how many items are available; these form
 * the first block, and the rest a second block with prices and no buttons. Picking an item applies
 * it at once and builds the screen again, so the mark of the item in use is never moved by hand.
 * If the step then fails to be saved, the colour is read back from the tables and the screen is
 * built once more.
 */
#include "settings/appearanceScreen.h"

#include "core/base/text.h"
#include "core/store/accentColor.h"
#include "core/store/preferences.h"
#include "lib/alert.h"
#include "lib/btn.h"
#include "lib/saving.h"
#include "lib/topBar.h"
#include "platform/display/image.h"
#include "platform/widgets/scrollView.h"

namespace vellinor {

// Plain values and function pointers, so that both collections can be constants. An item is an
// index from 0, with the same meaning in prices, draw, isInUse and use.
struct AppearanceScreen::Collection {
    const char* title;
    const char* lockedCaption;
    PriceList prices;
    double priceSize;
    void (*draw)(Group& cell, int item, bool isLocked);
    bool (*isInUse)(const App& app, int item);
    void (*use)(App& app, int item); // held for the step
};

namespace {

constexpr int columnCount = 5;
constexpr double columnPitch = 57.4;
constexpr double rowPitch = 62; // times k
constexpr auto currencyImage = "images/star1.png";

void drawColor(Group& cell, int item, bool isLocked)
{
    const auto [red, green, blue] = themePalette[item];
    cell.add<Circle>({.diameter = 26, .fill = rgb(red, green, blue), .alpha = isLocked ? 0.3 : 1});
}

// Sets the colour in two places: the tables keep it, while the theme is what isInUse compares and
// the screen draws with.
void useColor(App& app, int item)
{
    saveAccentColor(app.tables, themePalette[item]);
    app.theme.accentColor = themePalette[item];
}

void drawIcon(Group& cell, int item, bool isLocked)
{
    cell.add<Image>(
        {.name = starImage(item), .width = 27.5, .greyscale = isLocked, .alpha = isLocked ? 0.6 : 1});
}

constexpr AppearanceScreen::Collection colors{
    .title = "主題顏色",
    .lockedCaption = "待解鎖顏色",
    .prices = colorPrices,
    .priceSize = 9,
    .draw = drawColor,
    .isInUse = [](const App& app, int item) { return app.theme.accentColor == themePalette[item]; },
    .use = useColor,
};

// The icon in use is read from the settings each time, so unlike the colour it has no second copy
// to keep in step.
constexpr AppearanceScreen::Collection icons{
    .title = "星星圖示",
    .lockedCaption = "待解鎖圖示",
    .prices = iconPrices,
    .priceSize = 9.5,
    .draw = drawIcon,
    .isInUse = [](const App& app, int item) { return starType(app.settings) == item; },
    .use = [](App& app, int item) { saveStarType(app.settings, item); },
};

} // namespace

void AppearanceScreen::build()
{
    app.cardLv.reset();
    const double total = starTotal(app.settings, app.tables);
    addVeil(view(), grey(0, 0.055));
    addTopBar(app, collection().title, centreX, view());
    addStarTotal(total);
    auto& scroll = view().add<ScrollView>(
        {.top = geometry.barBottom(), .bottom = geometry.safeBottom(), .bottomPadding = 200});
    // On the desktop a fixed total decides what is available, while the number in the bar is still
    // the user's own.
    addGrid(scroll.content(), collection().prices.availableCount(app.isDesktop() ? authorsStarTotal : total));
    backBtn(
        app, [this] { app.goBack(); }, view());
    // Added last, so that it lies over the top bar and the star total, across x 240 to 320.
    addHiddenWayToTools();
}

// Any kind other than accentColor gives the icons. Both are constants that outlive the screen, so
// the reference stays valid.
const AppearanceScreen::Collection& AppearanceScreen::collection() const
{
    return app.UI_settingSelect == AppearanceKind::accentColor ? colors : icons;
}

void AppearanceScreen::addStarTotal(double total)
{
    const double y = geometry.barMiddle();
    // The number is fixed at its right edge and grows to the left, so the star is placed from its
    // left edge.
    const auto& number =
        view().add<Text>({.text = numberText(total), .x = 310, .y = y, .anchor = anchor::right, .size = 14});
    view()
        .add<Image>({.name = currencyImage, .x = number.left() - 13, .y = y, .width = 17.3})
        .animate({.rotation = 5000, .time = 200s});
}

void AppearanceScreen::addHiddenWayToTools()
{
    view().add<Button>({.x = 280,
                        .y = geometry.barMiddle(),
                        .width = 80,
                        .height = geometry.topBgY,
                        .pressedFill = theme.accent(0.3),
                        .onRelease = [this] { app.goTo(scene::cardGame0); }});
}

// Splits the items at availableCount: with 7 of 20 available, items 0 to 6 go in the first block
// and 7 to 19 in the second.
void AppearanceScreen::addGrid(Group& content, int availableCount)
{
    const int itemCount = collection().prices.itemCount;
    const double lastRowY = addBlock(content, 45 * k, 0, availableCount, false);
    // With nothing locked, neither the caption nor an empty second frame is drawn.
    if (availableCount == itemCount)
        return;
    content.add<Text>({.text = collection().lockedCaption,
                       .x = centreX,
                       .y = lastRowY + 52 * k,
                       .size = 12,
                       .font = Font::bold,
                       .color = grey(0.5, 0.75)});
    // The first frame ends 30 times k below its last row and the second begins 71 times k below
    // it, which leaves the gap for the caption.
    addBlock(content, lastRowY + 101 * k, availableCount, itemCount, true);
}

double AppearanceScreen::addBlock(Group& content, double firstRowY, int firstItem, int endItem, bool isLocked)
{
    // Rows count from the block's own first item. In a block that starts at 7, item 13 is the
    // sixth after it: row 1, column 1, so one pitch left of the centre.
    const auto centreOf = [&](int item) {
        const auto [row, column] = std::div(item - firstItem, columnCount);
        return QPointF(centreX + (column - 2) * columnPitch, firstRowY + row * rowPitch * k);
    };
    // An empty block gives -1 to the division, which rounds toward zero to row 0, so the result is
    // still firstRowY.
    const double lastRowY = centreOf(endItem - 1).y();
    // The frame goes in before the items, so that they lie on it. A locked block reaches 12 times
    // k lower, to make room for the prices under its last row.
    addFrame(content, firstRowY - 30 * k, lastRowY + (isLocked ? 42 : 30) * k);
    for (int item = firstItem; item < endItem; ++item)
        addItem(content, item, centreOf(item), isLocked);
    return lastRowY;
}

void AppearanceScreen::addFrame(Group& content, double top, double bottom)
{
    const auto addPiece = [&](const QString& name, double y, double height) {
        content.add<Image>({.name = name,
                            .x = centreX,
                            .y = y,
                            .width = 300,
                            .height = height,
                            .anchor = anchor::top,
                            .tint = grey(theme.mainBgColor)});
    };
    // The middle reaches under the caps, so that no seam shows.
    const double cap = 14 * k;
    // Runs from 13 times k below the top to 13 times k above the bottom, and so 1 times k under
    // each cap.
    addPiece("images/框2.png", top + cap - k, bottom - top - 2 * (cap - k));
    addPiece("images/框1.png", top, cap);
    addPiece("images/框3.png", bottom - cap, cap);
}

void AppearanceScreen::addItem(Group& content, int item, QPointF centre, bool isLocked)
{
    auto& cell = content.add<Group>({.x = centre.x(), .y = centre.y()});
    if (isLocked) {
        addPrice(cell, collection().prices.priceOf(item));
    } else {
        // Only items of the available block get a button, so pick is not reached from a locked
        // one. The button comes before the drawing, which then lies over its pressed fill.
        cell.add<Button>({.width = 35,
                          .height = 35 * k,
                          .cornerRadius = 6,
                          .pressedFill = grey(0.5, 0.3),
                          .onRelease = [this, item] { pick(item); }});
    }
    collection().draw(cell, item, isLocked);
    if (collection().isInUse(app, item))
        cell.add<Image>({.name = "images/ui_select.png", .width = 32.5});
}

void AppearanceScreen::addPrice(Group& cell, int price)
{
    auto& tag = cell.add<Group>({.y = 24 * k});
    const auto& star = tag.add<Image>({.name = currencyImage, .width = 10.4, .anchor = anchor::left});
    tag.add<Text>({.text = numberText(price),
                   .x = star.right() + 2,
                   .anchor = anchor::left,
                   .size = collection().priceSize,
                   .font = Font::bold,
                   .color = grey(theme.pick(0.35, 0.85))});
    // The width depends on the digits of the price, so the tag is centred under the item only once
    // both parts are in it.
    tag.setX(-tag.width() / 2);
}

// The screen is built anew, and shows what is held; after a failed step, what is stored.
void AppearanceScreen::pick(int item)
{
    // Must come before the change of scene, as the new screen asks isInUse which item to mark.
    collection().use(app, item);
    app.goTo(scene::UI_setting1);
    // Captures app and not this, and hangs on the stage and not on this view, because the screen
    // is replaced before the step ends.
    afterThisStep(app, app.platform.display.stage(), [&app = app](bool isSaved) {
        if (isSaved)
            return;
        // Only the theme holds a copy that can differ from what is stored. With no stored colour,
        // the edition's start colour is used.
        app.theme.accentColor = storedAccentColor(app.tables).value_or(app.edition.input_startColor);
        app.goTo(scene::UI_setting1);
    });
}

} // namespace vellinor
