// The first screen: the subjects of the chosen category, each with the stars earned in it.
#pragma once

#include "lib/screen.h"
#include "platform/widgets/scrollView.h"

namespace vellinor {

class HomeScreen : public Screen {
public:
    using Screen::Screen;

    void build() override;
    void willHide() override;

private:
    void addHeader();
    void addSubjects(const std::vector<CatalogueEntry>& subjects);
    void addBarControls();
    void askForRating();
    void resumeOnDesktop();
    void openSubject(int position, const QString& subject);

    ScrollView* list = nullptr;
};

} // namespace vellinor
