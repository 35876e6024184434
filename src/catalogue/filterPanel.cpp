/*
 * Gives the panels of the paper list their backdrop, header and action buttons. The constructor
 * marks the list as busy and `close` gives it back, so a panel that goes away by `remove` alone
 * would leave the list busy.
 */
#include "catalogue/filterPanel.h"

#include "catalogue/rowLabelSize.h"
#include "lib/btn.h"

namespace vellinor {

FilterPanel::FilterPanel(Group& parent, PaperListVisit& visit, int row, double backdropAlpha)
    : View(parent, visit.app), visit(visit), row(row)
{
    visit.paperListBusy = true;
    addBackdrop(*this, grey(0, backdropAlpha), [this] { close(); });
}

void FilterPanel::addHeader(const QString& title, double y, double width)
{
    add<Image>({.name = "images/alertBottom.png",
                .x = centreX,
                .y = y,
                .width = width,
                .height = 40 * k,
                .tint = theme.bar(),
                .flipped = true});
    // Shares its centre with the image above, and is added after it so that the title lies on top.
    add<Text>({.text = title, .x = centreX, .y = y, .size = 1.05 * rowLabelSize});
}

void FilterPanel::addActionButton(const QString& label, QPointF centre, Action action)
{
    addPillButton(*this, {.label = label,
                          .x = centre.x(),
                          .y = centre.y(),
                          .width = 100,
                          .height = 32 * k,
                          .fill = theme.bar(),
                          .pressedAlpha = 0.5,
                          .size = 13,
                          .font = Font::regular,
                          .pressedLabelColor = grey(0.7),
                          .onRelease = std::move(action)});
}

void FilterPanel::close()
{
    // The visit is reached through a member of this panel, so it is released before the panel is
    // removed.
    visit.releaseSoon();
    remove();
}

} // namespace vellinor
