// A native text field or text box, with the system's input methods.
#pragma once

#include "platform/widgets/nativeObject.h"

namespace vellinor {

class TextInput : public NativeObject {
public:
    enum class Kind { line, number, box };

    struct Options {
        Kind kind = Kind::line;
        QString text;
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        Anchor anchor;
        double size = 14;
        Action onBegin;  // it has taken the keyboard
        Action onChange; // the user has changed the text
        Action onEnd;    // it has lost the keyboard
        Action onSubmit; // Enter in a one-line field
    };

    TextInput(Group& parent, const Options& options);
    ~TextInput() override;

    QString text() const;

    // Puts the cursor at the end, and does not count as a change by the user.
    void setText(const QString& text);

    // Puts the cursor at the start, so that a long text is read from its top.
    void showStart();

    // Takes the keyboard; Display::dropKeyboard() gives it up.
    void focus();

    bool isComposing() const override { return composing; }

private:
    class FocusWatcher;

    void connectSignals();
    void setEditing(bool editing);
    void notify(const Action& handler) const;

    Options options;
    bool isEditing = false;
    bool composing = false;
    std::unique_ptr<FocusWatcher> watcher;
};

} // namespace vellinor
