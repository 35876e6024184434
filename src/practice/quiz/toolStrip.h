// The band under the top bar: stars, jumps, text size, note and heart.
#pragma once

#include "platform/widgets/scrollView.h"
#include "practice/quiz/markViews.h"
#include "practice/quiz/quizView.h"

namespace vellinor {

inline constexpr double toolStripHeight = 25; // times k
inline constexpr int jumpDistance = 20;

class ToolStrip : public QuizView {
public:
    ToolStrip(Group& parent, App& app, QuizVisit& quiz, ScrollView& questionArea);

    // Of the question that is up, as they are stored now.
    void showMarks(StarRow::Entrance entrance = StarRow::Entrance::still);

private:
    void addBand();
    void addJumpButton(double x, int step);
    void addTextSizeButton(double x, int direction);
    void showStoredTextSize();
    Button& addIconButton(double x, Image::Options icon, Action onRelease);
    void addNotebook();

    ScrollView& questionArea;
    Group* marks = nullptr;
    Handle<NoteIcon> noteIcon;
};

} // namespace vellinor
