// The options of the question in their shown order, and the selection that waits for "送出".
#pragma once

#include "practice/quiz/optionRow.h"

#include <map>
#include <set>

namespace vellinor {

class OptionBlock : public PageView {
public:
    using SelectionHandler = std::function<void(const ChosenOptions&)>;

    OptionBlock(Group& parent, const PageKit& quiz, const PageSource& source, double top,
                SelectionHandler onSelection);

    // The height of its bottom line.
    double end() const { return bottomLine; }

    // Drops the selection, and marks the rows by the answer given.
    void showAnswer();

private:
    void addRow(int place);
    void addEdge(double y, Anchor shadowSide);
    void tapped(int option);
    void toggle(int option);

    double bottomLine;
    SelectionHandler onSelection;
    std::map<int, OptionRow*> rows;
    std::set<int> selection;
};

} // namespace vellinor
