// The overlay in which the note of a question is written, and the question hidden from later sets.
#pragma once

#include "platform/widgets/textInput.h"
#include "practice/quiz/markViews.h"

namespace vellinor {

class NoteEditor : public View {
public:
    NoteEditor(Group& parent, App& app, QuestionKey key, Handle<NoteIcon> icon);

private:
    void addPanel();
    void addTextBox();
    Button& addTitleButton(const QString& label, double x, Action onRelease);
    void addHideToggle();

    void raiseBy(double distance);
    void beginEditing();
    void save();
    void cancelEditing();
    void comeToRest();
    void toggleHidden();
    void showStored();
    QString storedNote() const;

    QuestionKey key;
    Handle<NoteIcon> icon;
    Group* sliding = nullptr;
    TextInput* box = nullptr;
    Button* saveButton = nullptr;
    Button* cancelButton = nullptr;
    Button* hideToggle = nullptr;
};

} // namespace vellinor
