// The help of the bulk text mode, with the templates to copy. A tap beside its buttons closes it.
#pragma once

#include "lib/screen.h"

namespace vellinor {

class BulkTextHelp : public View {
public:
    BulkTextHelp(Group& parent, App& app, Action onClose);

private:
    void addParagraph(const QString& text);
    Button& addCopyButton(const QString& label, std::function<QString()> textToCopy);
    void addSizeArrow(Button& blankButton, int direction);
    QString blankLabel() const;

    double nextY = geometry.barBottom();
};

} // namespace vellinor
