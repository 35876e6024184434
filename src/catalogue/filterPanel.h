// What the panels of the paper list have in common. Each concerns one row, and keeps the list busy.
#pragma once

#include "catalogue/paperListVisit.h"
#include "lib/screen.h"

namespace vellinor {

class FilterPanel : public View {
protected:
    // A tap on the backdrop closes the panel.
    FilterPanel(Group& parent, PaperListVisit& visit, int row, double backdropAlpha);

    void addHeader(const QString& title, double y, double width);
    void addActionButton(const QString& label, QPointF centre, Action action);
    void close();

    static constexpr double middle = 200;

    PaperListVisit& visit;
    const int row;
};

} // namespace vellinor
