// One option: its letter, its text, fraction or figure, and the mark that an answer leaves on it.
#pragma once

#include "core/run/quizTexts.h"
#include "practice/quiz/pageView.h"

namespace vellinor {

class OptionRow : public PageView {
public:
    struct Options {
        int option = 0; // its index in the record
        int place = 0;  // its index on the screen
        double top = 0;
        Action onTap;
    };

    OptionRow(Group& parent, const PageKit& quiz, const PageSource& source, const Options& options);

    double end() const { return y() + rowHeight; }

    void showSelected(bool selected);
    void showMark(OptionMark mark);

private:
    double leastHeight() const;
    void addLabel(const QString& text);
    void addFraction(const StackedFraction& fraction);
    void placeOptionFigure(const FigureFile& figure, bool hasLabel);

    double rowHeight;
    double labelY = 0;
    Button* button = nullptr;
    Text* letter = nullptr;
};

} // namespace vellinor
