// Closes a run, shows how it went, and offers to play it again.
#pragma once

#include "lib/screen.h"

namespace vellinor {

class ResultScreen : public Screen {
public:
    using Screen::Screen;

    void build() override;

private:
    void returnToQuizIfNotSaved();
    void addHeader();
    void addRunTime();
    void addButtons(double y);
    void addReviewButton(double y);
    Button& addButton(int third, double y, const QString& label, const QColor& fill, Action onRelease);
    void reviewWrongAnswers();
};

} // namespace vellinor
