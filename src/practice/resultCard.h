// The card of the result screen: the score in its ring, a word of praise, and a bar each for the right
// answers, the wrong answers and the stars. The stars count up to what the run has made of them.
#pragma once

#include "core/run/runResult.h"
#include "lib/screen.h"

namespace vellinor {

namespace resultColor {

inline constexpr QColor rightBlue{85, 182, 224};
inline constexpr QColor wrongPink{238, 139, 147};
inline constexpr QColor starGold{245, 204, 99};
inline constexpr QColor lossRed{245, 99, 113};

} // namespace resultColor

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
