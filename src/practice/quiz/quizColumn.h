// A part of the question area that is laid out from top to bottom.
#pragma once

#include "practice/quiz/pageView.h"

namespace vellinor {

class QuizColumn : public PageView {
public:
    QuizColumn(Group& parent, const PageKit& quiz, const PageSource& source, double top)
        : PageView(parent, quiz, source), cursor(top)
    {}

    // Where whatever follows begins.
    double end() const { return cursor; }

protected:
    enum class FigureAlign { centre, left };

    void placeFigure(const std::optional<FigureFile>& figure, FigureAlign align = FigureAlign::centre);

    // Words that can be tapped, from the row centred on y down. Returns the centre line of the last row.
    double showBtnWords2(const QString& text, double x, double y, double width);

    double cursor;
};

} // namespace vellinor
