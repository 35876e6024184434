/*
 * Gives the calorie pages their common background, header, framed buttons and number dialog.
 */
#include "tools/calories/calorieLook.h"

#include "lib/btn.h"
#include "lib/topBar.h"

namespace vellinor {

ScrollView& addCaloriePage(App& app, Group& group, const QString& title)
{
    addVeil(group, rgb255(40, 40, 40));
    addTopBar(app, {}, centreX, group).setFill(rgb(0.2718, 0.2847, 0.2890));
    addBarTitle(app, title, group, centreX, Font::bold);
    backBtn(
        app, [&app] { app.goBack(); }, group);
    return group.add<ScrollView>({.top = app.geometry.barBottom() + 1, .bottom = app.geometry.safeBottom()});
}

Button& addFramedButton(Group& group, Button::Options options)
{
    // These four options replace whatever the caller set; the others are kept.
    options.cornerRadius = 10;
    options.pressedFill = grey(0.5, 0.2);
    options.stroke = grey(0.25);
    options.strokeWidth = 2;
    return group.add<Button>(options);
}

void askForNumber(Group& group, const NumberQuestion& question)
{
    // The question is copied because the dialog is answered after this function has returned.
    const auto submit = [question](const QString& text) {
        const auto number = question.range.read(text);
        // Text outside the range gives false and never reaches onNumber. The test is for a number
        // being there, not for its value, so a 0 that the range accepts still counts.
        return number && question.onNumber(*number);
    };
    group.add<InputPanel>({.title = question.title,
                           .prompt = question.prompt,
                           .kind = TextInput::Kind::number,
                           .onSubmit = submit});
}

} // namespace vellinor
