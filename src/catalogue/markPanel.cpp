/*
 * Fills a dialog for one row and one kind of mark: the number of marked questions, a no/yes choice
 * whose yes starts a run filtered to them, and a button that asks before it wipes the marks.
 */
#include "catalogue/markPanel.h"

#include "lib/alert.h"

namespace vellinor {

MarkPanel::MarkPanel(Group& parent, PaperListVisit& visit, int row, const MarkKind& kind)
    : FilterPanel(parent, visit, row, 0.7)
{
    const Image& panel = addDialogPanel(app, *this, middle);
    addHeader(kind.title, panel.top() + 18 * k, panel.width());
    addLine(QString("共 %1 題").arg(visit.list().tallyOf(row).*kind.count), middle - 0.1 * panel.height());
    addLine("是否要進行測驗?", middle + 0.06 * panel.height());

    // `kind` is captured by reference, so it must outlive the panel, as the constants heartMarks
    // and noteMarks do.
    const auto startRun = [&visit, row, &kind] { visit.startRun(row, {.kind = kind.filter}); };
    addNoYesButtons(
        app, *this, panel, [this] { close(); }, startRun);
    addActionButton(kind.resetLabel, {centreX, middle + 140 * k},
                    [&visit, row, &kind] { visit.confirmReset(row, kind.file); });
}

void MarkPanel::addLine(const QString& text, double y)
{
    add<Text>({.text = text, .x = centreX, .y = y, .size = 15, .color = theme.ink(1, 0.6)});
}

} // namespace vellinor
