// The stars, the heart and the note sign of one question. Each stands on y 0 of its group.
#pragma once

#include "core/questions/questionRecord.h"
#include "lib/screen.h"

namespace vellinor {

class StarRow : public View {
public:
    enum class Entrance { still, pop };

    StarRow(Group& parent, App& app, const QuestionKey& key, Entrance entrance);
};

namespace savePastExam {

// The heart, which a tap gives or takes back.
void addBtn(App& app, const QuestionKey& key, Group& group);

} // namespace savePastExam

// The note button, and the sign of a hidden question beside the stars.
class NoteIcon : public View {
public:
    NoteIcon(Group& parent, App& app, QuestionKey key, Action onRelease);

    // Shows what is stored.
    void checkNotebook();

    void showFilled(bool isFilled);

private:
    Image& addLayer(const QString& name, const QColor& tint = white);

    QuestionKey key;
    Image* icon = nullptr;
    Image* glyph = nullptr;
    Image* forbiddenImage = nullptr;
};

} // namespace vellinor
