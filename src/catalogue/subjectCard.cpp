/*
 * Draws a card around its own y: the face, a button over it, the names, the picture, and a bar
 * filled to the subject's star percentage. Later parts lie over earlier ones, so the order of the
 * calls matters. Horizontal measures are fixed, while heights and vertical offsets scale with k.
 */
#include "catalogue/subjectCard.h"

#include "catalogue/rowLabelSize.h"
#include "core/questions/starSummary.h"

namespace vellinor {
namespace {

constexpr double cardWidth = 298;
constexpr double cardHeight = 85;
constexpr double cardRadius = 14;
constexpr double textLeft = 30;
constexpr double barLeft = 241;
constexpr double barLength = 52;

// 241 - 30 - 8 = 203. The picture is 52 wide and centred at 267, so its left edge is at 241 and a
// gap of 8 remains.
constexpr double nameRoom = barLeft - textLeft - 8; // up to the picture

constexpr QColor nightOutline{132, 152, 180};

constexpr double nameSize = 1.2 * rowLabelSize;

} // namespace

SubjectCard::SubjectCard(Group& parent, App& app, const Options& options) : View(parent, app)
{
    setY(options.y);
    addFace(options);
    addNames(options.subject);
    add<Image>({.name = QString("images/title%1.png").arg(options.position),
                .x = barLeft + barLength / 2,
                .y = -8 * k,
                .width = 52,
                .height = 48 * k});
    // The position picks both the picture and the stars, so it must be the subject's own number in
    // both.
    addStarBar(loadStarSummary(app.tables, options.position).percentage());
}

void SubjectCard::addFace(const Options& options)
{
    const QColor fill = theme.pick(white, nightCard);
    const QColor highlight = theme.pick(brightened(theme.accent(), 1.3), nightOutline);
    // The outline is drawn in the fill colour when the card is not highlighted, so both states
    // have the same size.
    add<Rect>({.x = centreX,
               .width = cardWidth,
               .height = cardHeight * k,
               .cornerRadius = cardRadius,
               .fill = fill,
               .stroke = options.isHighlighted ? highlight : fill,
               .strokeWidth = 2});
    // Has no fill until pressed. It lies over the face but under the names and picture, which are
    // added later, so the pressed tint does not cover them.
    add<Button>({.x = centreX,
                 .width = cardWidth,
                 .height = cardHeight * k,
                 .cornerRadius = cardRadius,
                 .pressedFill = theme.pick(theme.accent(0.2), grey(0.6, 0.2)),
                 .onRelease = options.onRelease});
}

void SubjectCard::addNames(const CatalogueEntry& subject)
{
    const bool hasSubtitle = !subject.subtitle.isEmpty();
    // The offset moves the text right and down together: without a subtitle, 0 gives y = -2k and
    // 0.5 gives -1.5k.
    const auto addName = [&](double offset, const QColor& color) -> Text& {
        return add<Text>({.text = subject.C,
                          .x = textLeft + offset,
                          .y = (offset - (hasSubtitle ? 13 : 2)) * k,
                          .anchor = anchor::left,
                          .wrapWidth = nameRoom, // a long name takes a second line before the picture
                          .size = nameSize,
                          .color = color});
    };
    // A faint copy half a unit off, drawn first so that it shows as a shadow behind the real name.
    addName(0.5, grey(0.5, 0.2));
    const Text& name = addName(0, theme.ink(1, theme.pick(0.75, 0.92)));
    if (hasSubtitle) {
        // Hangs from the bottom of the name, so it moves down when a long name wraps.
        add<Text>({.text = subject.subtitle,
                   .x = textLeft,
                   .y = name.bottom() + 2 * k,
                   .anchor = anchor::topLeft,
                   .wrapWidth = 170,
                   .size = 0.65 * rowLabelSize,
                   .color = theme.ink(),
                   .alpha = 0.65});
    }
}

void SubjectCard::addStarBar(int percentage)
{
    const QColor track = grey(theme.pick(0.89, 0.8));
    // `from` and `to` are percentages of the bar: 25 to 50 starts at 241 + 13 = 254 and is 13
    // long.
    const auto addStretch = [&](double from, double to, const QColor& fill, double cornerRadius = pill) {
        add<Rect>({.x = barLeft + barLength * from / 100,
                   .y = 0.3 * cardHeight * k,
                   .width = barLength * (to - from) / 100,
                   .height = 7 * k,
                   .anchor = anchor::left,
                   .cornerRadius = cornerRadius,
                   .fill = fill});
    };
    addStretch(0, 100, track);
    // At 5 percent the fill would be only 2.6 long, less than its height of 7k at usual scales.
    // Zero leaves the bare track.
    if (percentage > 8) {
        addStretch(0, percentage, theme.accent());
    } else if (percentage > 0) {
        // So short a fill would lose the bar's round end: it is cut from a longer one.
        addStretch(0, 20, theme.accent());
        // The square-ended piece of track hides the fill from 5 on, past its round end at 20. The
        // rounded start stays visible, and values from 1 to 8 all look the same.
        addStretch(5, 35, track, 0);
    }
}

} // namespace vellinor
