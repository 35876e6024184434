// The row of small buttons under the options. Its middle shows the question's id unless a button needs it.
#pragma once

#include "practice/quiz/pageView.h"

namespace vellinor {

inline constexpr QSizeF smallButtonSize{60, 30};

struct SmallButton {
    QString label;
    double x = centreX;
    double y = 0;
    double size = 11;
    QColor labelColor = grey(0.5);
    double pressedAlpha = 0.3; // of the accent colour
    double alpha = 0.5;
    Action onRelease;
};

Button& addSmallButton(const Theme& theme, Group& group, const SmallButton& button);

class SmallButtonRow : public PageView {
public:
    // Its own y is the centre line of its buttons.
    SmallButtonRow(Group& parent, const PageKit& quiz, const PageSource& source, double top);

    // These take the place of whatever stood in the middle, side by side.
    void showInMiddle(std::vector<SmallButton> buttons);

private:
    void addSearchButton();
    void addReportButton();
    void addAuthorsButtons();
    void addQuestionId();

    Group* middle;
};

} // namespace vellinor
