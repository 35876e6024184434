// The card of the result screen: the score in its ring, a word of praise, and a bar each for the right
// answers, the wrong answers and the stars. The stars count up to what the run has made of them.
#pragma once

#include "core/run/runResult.h"
#include "lib/screen.h"

namespace vellinor {

class ResultCard : public View {
public:
    static constexpr double outerHeight = 225; // with its shadow

    ResultCard(Group& parent, App& app, double top, RowStarsBefore stars);

private:
    void addPlate();
    void addMessage(int score);
    void addAnswerRows();
};

} // namespace vellinor
