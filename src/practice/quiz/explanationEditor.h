// The authors' editor for the explanation of a question, with its palette of symbols and its upload.
#pragma once

#include "lib/inputPanel.h"
#include "lib/screen.h"

namespace vellinor {

class ExplanationEditor : public View {
public:
    // `question` is the record in the running set. `onClosed` is to display it again.
    ExplanationEditor(Group& parent, App& app, QuestionRecord& question, Action onClosed);

private:
    void addTools();
    void showPalette();
    void useSymbol(const QString& symbol);
    bool save(const QString& text);
    void close();

    QuestionRecord& question;
    Action onClosed;
    TextPanel* panel = nullptr;
};

} // namespace vellinor
