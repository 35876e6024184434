// The energy-need calculator. Every choice shows its result and is saved at once.
#pragma once

#include "core/calories/energyNeed.h"
#include "lib/screen.h"

namespace vellinor {

class CalculatorPage : public View {
public:
    // The page slides, so its dialogs open in `dialogLayer`.
    CalculatorPage(Group& parent, App& app, Group& dialogLayer, Action onLeave);

private:
    struct Measure {
        double CalculatorProfile::*value;
        QString caption;
        QString prompt;
        QString unit;
    };

    void refresh();
    void addSex(const QString& label, CalculatorProfile::Sex sex, double x);
    void addMeasure(const Measure& measure, double x);
    void addActivityLevels();
    void addResult(const QString& caption, double kcal, double y);
    void addTouchArea(const Text& text, QSizeF size, const Action& action);
    void tdeeBtnRelease(const Action& action);
    void edit(const Measure& measure);

    // On a wide screen the rows stand closer together, so that the page fits.
    const double spacing = k > 1 ? 0.8 * k : k;

    Group& dialogLayer;
    Group* form = nullptr; // its y is 0 at the top of the frame
    CalculatorProfile profile = loadCalculatorProfile(app.tables);
};

} // namespace vellinor
