// Offers a run of only the questions of a row that hold few stars, and a reset of its stars. It is also where
// a downloaded bank is deleted or moved to the top, and where the desktop shows a paper's answer key.
#pragma once

#include "catalogue/filterPanel.h"

namespace vellinor {

class StarPanel : public FilterPanel {
public:
    StarPanel(Group& parent, PaperListVisit& visit, int row);

private:
    using BankChange = bool (*)(TableStore& tables, const QString& code);

    void addExplanation();
    void addOptions();
    void addOption(const QuizFilter& filter, int count, double y);
    void addStars(Group& option, int threshold);
    void addActions();
    void addBankActions(const QString& code, double y, double spread);
    void confirmBankChange(const QString& question, BankChange change, const QString& code);
};

} // namespace vellinor
