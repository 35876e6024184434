// The question that the bank editor is at, as far as it has been written.
#pragma once

#include "lib/screen.h"

namespace vellinor {

class BankQuestionPreview : public View {
public:
    BankQuestionPreview(Group& parent, App& app, const QuestionRecord& question, double textSize);

private:
    Text& addParagraph(const OptionalText& text, double x, double width);
    void addLabel(const QString& label, double x, const Text& paragraph, double size);
    void addOption(const QuestionRecord& question, int index);
    void addExplanation(const OptionalText& explanation);
    void addFreePointBanner();

    double textSize;
    double nextY = 20 * k;
};

} // namespace vellinor
