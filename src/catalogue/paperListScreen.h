// The papers of a subject, or the user's banks. A tap on a row starts a run of it.
#pragma once

#include "catalogue/paperListVisit.h"
#include "lib/screen.h"

namespace vellinor {

class PaperListScreen : public Screen {
public:
    using Screen::Screen;

    void build() override;

private:
    void warnAboutData();
    void addTitleBar();
    void addStatisticsIcon();
    double addContinueButton();
    void addRows(double bottom);
    void onPaperRowTouch(int row);
    void resumeOnDesktop();

    PaperListVisit visit{app, view()};
};

} // namespace vellinor
