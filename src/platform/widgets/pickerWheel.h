// A full-width, one-column wheel of five rows; the value in the middle row is the chosen one.
#pragma once

#include "platform/display/color.h"
#include "platform/widgets/scrollView.h"

#include <QStringList>

namespace vellinor {

class PickerWheel : public Group {
public:
    struct Options {
        QStringList values;
        int selected = 0;
        double top = 0;
        double rowHeight = 32;
        double size = 14;
        QColor fill = white;
        QColor textColor = black;
        QColor bandColor = grey(0.5, 0.15);
    };

    PickerWheel(Group& parent, const Options& options);

    QString value() const;

private:
    void addRows();
    void addVeils();

    Options options;
    ScrollView* wheel = nullptr;
};

} // namespace vellinor
