/*
 * Draws one row and answers touches on its counters. The label comes first, then heart and note
 * counters where the tally has any, then an edit icon for own banks or a star column for other
 * lists. Text and icons are separate from the faint buttons that catch the touches. Pressing a
 * counter shows a hint, and releasing it opens a panel on the visit's screen, not inside the row.
 * Pressing the stars also rearranges their column until the touch ends.
 */
#include "catalogue/paperRow.h"

#include "catalogue/bankActions.h"
#include "catalogue/rowLabelSize.h"
#include "catalogue/starPanel.h"
#include "core/store/preferences.h"
#include "lib/alert.h"

namespace vellinor {

PaperRow::PaperRow(Group& parent, PaperListVisit& visit, int row, bool isChosen)
    : View(parent, visit.app), visit(visit), row(row)
{
    // Added before the label and counters so that they are drawn over it.
    if (isChosen)
        add<Rect>({.width = contentWidth,
                   .height = rowHeight,
                   .anchor = anchor::topLeft,
                   .fill = theme.chosenRow()});
    Text& label = addLabel();

    const PaperTally tally = visit.list().tallyOf(row);
    if (tally.heartCount > 0)
        addHeartCounter(tally.heartCount);
    // The note counter stands left of the hearts at 212, or takes about their place at 255 when
    // there are none.
    if (tally.noteCount > 0)
        addNoteCounter(tally.noteCount, tally.heartCount > 0 ? 212 : 255);
    // The label starts at 10, so its usual width of 220 could reach 230, past the note count
    // centred at 212. A width of 185 ends it at 195.
    if (tally.heartCount > 0 && tally.noteCount > 0)
        label.shrinkToFit({.width = 185, .times = 20});
    // Expects a paper with a bank behind each row of the own banks; the screen leaves randomRow
    // out of that list. The bank's path is read as its numeric id.
    if (visit.listsOwnBanks())
        addEditControl(visit.list().paperAt(row)->bank->path.toLongLong());
    else
        addStarColumn(tally.stars);

    add<Line>(
        {.from = {0, rowHeight - 0.5}, .to = {contentWidth, rowHeight - 0.5}, .color = theme.divider()});
}

Text& PaperRow::addLabel()
{
    // `y` is a fraction of the row height and `size` a factor of rowLabelSize: 0.88 gives 14.08,
    // and 0.58 for the second line gives 9.28.
    const auto addLine = [this](const QString& text, double y, double size, double alpha) -> Text& {
        return add<Text>({.text = text,
                          .x = 10,
                          .y = y * rowHeight,
                          .anchor = anchor::left,
                          .size = size * rowLabelSize,
                          .color = theme.ink(1, alpha)});
    };
    const QString second = secondLine();
    if (!second.isEmpty())
        addLine(second, 0.8, 0.58, 0.288);
    // The label sits in the middle when alone and moves up to 0.4 to make room for a second line.
    return addLine(visit.list().rowLabel(row), second.isEmpty() ? 0.5 : 0.4, 0.88, 0.72)
        .shrinkToFit({.width = 220, .times = 10});
}

QString PaperRow::secondLine() const
{
    // A row may have no paper and then gets no second line. A bank's code comes first; a bank
    // without one falls through to the desktop text like other papers.
    const ListedPaper* paper = visit.list().paperAt(row);
    if (paper && paper->bank && !paper->bank->code.isEmpty())
        return "試題代碼 : " + paper->bank->code;
    return paper && app.isDesktop() ? paper->entry.P : QString();
}

void PaperRow::addHeartCounter(int count)
{
    // The icon is placed from the left edge of the count after shrinking, so it keeps its distance
    // whether the count has one digit or three.
    const Text& text = addCount(count, 256, heartMarks, 150);
    add<Image>({.name = "images/heart1.png",
                .x = text.left() - 10,
                .y = rowHeight / 2 + 0.5,
                .width = 24.5,
                .height = 20.58 * k,
                .tint = theme.accent(),
                .alpha = counterAlpha});
}

void PaperRow::addNoteCounter(int count, double x)
{
    const Text& text = addCount(count, x, noteMarks, x - 110);
    add<Image>({.name = "lib/notebook/note2.png",
                .x = text.left() - 10,
                .y = 0.51 * rowHeight,
                .width = 14.56,
                .height = 14.56 * k,
                .tint = theme.accent()});
}

Text& PaperRow::addCount(int count, double x, const MarkKind& kind, double hintX)
{
    // Shifted 7 to the left so that it takes in the icon as well as the count: for x = 256 it
    // spans 227 to 271.
    addTouchTarget(x - 7, 44, rowHeight - 0.5,
                   [this, &kind, hintX](const Touch& touch) { touchCount(touch, kind, hintX); });
    Text& text = add<Text>({.text = QString("x%1").arg(count),
                            .x = x,
                            .y = rowHeight / 2,
                            .size = 11.8,
                            .font = Font::bold,
                            .color = theme.accent(),
                            .alpha = counterAlpha});
    return text.shrinkToFit({.width = 22, .times = 8}); // a count in the hundreds would touch the next icon
}

void PaperRow::touchCount(const Touch& touch, const MarkKind& kind, double hintX)
{
    // Runs in each phase before anything else, so a hint shown at the start of a touch is cleared
    // by its next event. A touch that neither begins nor ends does no more than this.
    alert3(app);
    if (touch.phase == Touch::Phase::began)
        alert3(app, kind.title, *this, hintX);
    else if (touch.phase == Touch::Phase::ended)
        visit.screen.emplace<MarkPanel>(visit, row, kind);
}

void PaperRow::addEditControl(qint64 bankId)
{
    // Reacts to the end of a touch only, so pressing or moving opens nothing.
    addTouchTarget(296, 48, rowHeight, [this, bankId](const Touch& touch) {
        if (touch.phase == Touch::Phase::ended)
            openBankMenu(visit, bankId);
    });
    add<Image>({.name = "images/edit.png", .x = 296, .y = rowHeight / 2, .width = 25, .alpha = 0.9});
}

void PaperRow::addStarColumn(const StarSummary& stars)
{
    addTouchTarget(295, 50, rowHeight, [this, stars](const Touch& touch) { touchStars(touch, stars); });
    // The percentage and the star are placed relative to this group, so one setY moves both.
    starColumn = &add<Group>({.y = rowHeight / 2, .alpha = counterAlpha});
    auto& percentage = starColumn->add<Text>({.text = QString::number(stars.percentage()) + '%',
                                              .x = 314,
                                              .anchor = anchor::right,
                                              .size = 12,
                                              .font = Font::bold,
                                              .color = goldColor});
    percentage.shrinkToFit({.width = 26, .times = 10});
    starColumn->add<Image>({.name = starImage(starType(app.settings)),
                            .x = percentage.left() - 13,
                            .y = -0.3,
                            .width = 16,
                            .height = 16 * k});
}

void PaperRow::touchStars(const Touch& touch, const StarSummary& stars)
{
    // Moves are ignored so that the hint and the fraction stay while the finger rests on the
    // stars.
    if (visit.paperListBusy || touch.phase == Touch::Phase::moved)
        return;
    if (touch.phase == Touch::Phase::began) {
        alert3(app, "測驗未滿5顆星的題目", *this, 182);
        showStarFraction(stars);
        return;
    }
    alert3(app);
    hideStarFraction();
    // A touch that stops in some other way than by ending has its hint and fraction removed above
    // but opens no panel.
    if (touch.phase == Touch::Phase::ended)
        visit.screen.emplace<StarPanel>(visit, row);
}

// Makes room by moving the column up. In a row 49 high it goes from 24.5 to 14.7, and the fraction
// appears at 36.75.
void PaperRow::showStarFraction(const StarSummary& stars)
{
    starFraction = add<Text>({.text = QString("%1/%2").arg(stars.starCount).arg(stars.allStarCount),
                              .x = 313,
                              .y = 0.75 * rowHeight,
                              .anchor = anchor::right,
                              .size = 12.3,
                              .font = Font::bold,
                              .color = goldColor,
                              .alpha = counterAlpha});
    starFraction->shrinkToFit({.width = 40, .times = 10});
    starColumn->setY(0.3 * rowHeight);
    starColumn->toFront();
}

void PaperRow::hideStarFraction()
{
    starFraction.remove();
    starColumn->setY(rowHeight / 2);
}

// The button is centred on the row's middle and hands each touch to the caller, which sorts out
// the phases itself.
void PaperRow::addTouchTarget(double x, double width, double height, TouchHandler onTouch)
{
    add<Button>({.x = x,
                 .y = rowHeight / 2,
                 .width = width,
                 .height = height,
                 .image = "image/no.png",
                 .pressedImage = "image/no1.png",
                 .alpha = 0.11,
                 .onTouch = std::move(onTouch)});
}

} // namespace vellinor
