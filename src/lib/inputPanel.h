// The dark, gold-framed panels in which the app asks for typed text. Each slides up as it opens and
// takes the keyboard. remove() closes a panel and drops the keyboard.
#pragma once

#include "platform/widgets/button.h"
#include "platform/widgets/textInput.h"

namespace vellinor {

// The panels' frame and their white button, for what else has that look.
Rect& addGoldFrame(Group& group, const QRectF& area);
Button& addPanelButton(Group& group, const QString& label, QPointF centre, QSizeF size, Action onRelease);

// Asks for one line, with "送出" beside the field. A tap beside the panel closes it.
class InputPanel : public Group {
public:
    struct Options {
        QString title = "提示";
        QString prompt;
        double promptSize = 12;
        TextInput::Kind kind = TextInput::Kind::line;
        double fieldHeight = 30;                           // times k
        std::function<bool(const QString& text)> onSubmit; // true closes the panel
        Action onDismiss;
    };

    InputPanel(Group& parent, const Options& options);

private:
    void submit();
    void dismiss();

    Options options;
    TextInput* field = nullptr;
};

// Asks for several lines, with "返回" and a confirming button under the box.
class TextPanel : public Group {
public:
    struct Options {
        QString title;
        QString prompt; // a second, smaller line, if wanted
        QString text;
        double textSize = 15;
        QColor backdrop = grey(0, 0.7);
        QString confirmLabel = "確定";
        std::function<bool(const QString& text)> onConfirm; // true closes the panel
        Action onCancel;
    };

    TextPanel(Group& parent, const Options& options);

    // What slides. Its y is 0 at the centre of the text box.
    Group& content() const { return *sliding; }
    Text& title() const { return *heading; }
    TextInput& box() const { return *textBox; }
    Button& confirmButton() const { return *confirming; }

private:
    void confirm();
    void cancel();

    Options options;
    Group* sliding = nullptr;
    Text* heading = nullptr;
    TextInput* textBox = nullptr;
    Button* confirming = nullptr;
};

} // namespace vellinor
