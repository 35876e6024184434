// One subject on the home screen: its name, its picture, and a bar that shows how much of it is mastered.
#pragma once

#include "lib/screen.h"

namespace vellinor {

class SubjectCard : public View {
public:
    struct Options {
        CatalogueEntry subject;
        int position = 1;
        double y = 0;
        bool isHighlighted = false;
        Action onRelease;
    };

    SubjectCard(Group& parent, App& app, const Options& options);

private:
    void addFace(const Options& options);
    void addNames(const CatalogueEntry& subject);
    void addStarBar(int percentage);
};

} // namespace vellinor
