/*
 * Shows the subjects of the category chosen last as a list of cards, under a header and the bar
 * buttons. `build` sets `app.selection.select0` before anything else, because the subjects, the
 * header and the highlight depend on it. Opening a subject fills `select11` and `select1` and
 * moves on to the next scene, and a desktop start can take the same way from a saved record. The
 * scroll offset is kept in the settings between visits.
 */
#include "catalogue/homeScreen.h"

#include "catalogue/subjectCard.h"
#include "core/edition/bookList.h"
#include "core/questions/lastChoice.h"
#include "core/store/ratingPrompt.h"
#include "lib/alert.h"
#include "lib/btn.h"
#include "lib/topBar.h"

namespace vellinor {
namespace {

// Written by `willHide` and read by `build`, so both must use this one key.
constexpr auto scrollOffsetKey = "level0YYYYY";

constexpr QColor nightIcon{176, 192, 214};

// Nearly white, with a hint of the colour.
QColor paled(const AccentColor& color)
{
    // The eighth root lifts every component towards 1: 0.5 becomes about 0.92 and 0.1 about 0.75,
    // while 0 stays 0. Negative components are raised to 0 first, as `std::pow` gives NaN for them
    // with this exponent.
    const auto pale = [](double component) { return std::pow(std::max(component, 0.0), 1.0 / 8); };
    return rgb(pale(color.rgb1), pale(color.rgb2), pale(color.rgb3));
}

} // namespace

void HomeScreen::build()
{
    app.selection.select0 = lastCategory(app.settings);
    const auto subjects = bookList(app.edition, app.selection.select0);
    // Without subjects the category chooser is opened. The rest of `build` still runs with an
    // empty list, and so sets `list`, which `willHide` uses.
    if (subjects.empty())
        app.goTo(scene::covermenu);

    addHeader();
    addSubjects(subjects);
    addBarControls();
    if (countHomeVisit(app.settings))
        askForRating();
    resumeOnDesktop();
    // After the category chooser the list starts at the top, since the held offset may come from
    // the list of another category.
    if (app.platform.scenes.previous() != scene::covermenu)
        list->scrollTo(app.settings.readNumber(scrollOffsetKey));
}

void HomeScreen::willHide()
{
    app.settings.hold(scrollOffsetKey, list->offset());
}

void HomeScreen::addHeader()
{
    addVeil(view(), grey(0, 0.09));
    // All three layers stand on this line. The first two are as high as the line is low, so they
    // reach up to 0, while the circle keeps its 156 k. They are added from back to front: colour,
    // fade, circle.
    const double bandBottom = 156 * k + geometry.topBgY0;
    const auto addLayer = [&](const QString& name, double height, const QColor& tint, double alpha) {
        add<Image>({.name = name,
                    .x = centreX,
                    .y = bandBottom,
                    .width = contentWidth,
                    .height = height,
                    .anchor = anchor::bottom,
                    .tint = tint,
                    .alpha = alpha});
    };
    const double overlayAlpha = theme.pick(1.0, 0.2);
    addLayer("images/level0Top.png", bandBottom, theme.bar(), 1);
    addLayer("images/level0Fade.png", bandBottom, white, overlayAlpha);
    addLayer("images/level0Circle.png", 156 * k, white, overlayAlpha);
    add<Text>({.text = app.selection.select0,
               .x = 16,
               .y = geometry.barMiddle() + 2 * k,
               .anchor = anchor::left,
               .size = 17.5,
               .font = Font::bold});
}

void HomeScreen::addSubjects(const std::vector<CatalogueEntry>& subjects)
{
    list = &add<ScrollView>({.top = geometry.barBottom()});
    const OptionalText openedLast = lastSubject(app.tables, app.selection.select0);
    int position = 0;
    for (const auto& subject : subjects) {
        ++position;
        // Positions count from 1, and `openSubject` stores them that way. With k = 1 the cards lie
        // at 89, 186, 283 and so on. The handler copies the name, because `subjects` is gone once
        // `build` has returned.
        list->content().emplace<SubjectCard>(
            app, SubjectCard::Options{
                     .subject = subject,
                     .position = position,
                     .y = (89 + 97 * (position - 1)) * k,
                     .isHighlighted = subject.C == openedLast,
                     .onRelease = [this, position, name = subject.C] { openSubject(position, name); }});
    }
    // Extends the content below the last card: with three cards and k = 1 it lies at 485, and the
    // last card at 283.
    list->content().add<Spacer>({.y = (85 + 100 * (position + 1)) * k});
}

void HomeScreen::addBarControls()
{
    auto& settings = addBarButton(app, view(), {.onRelease = [this] { app.goTo(scene::setting); }});
    settings.add<Image>({.name = "images/btnSetting.png",
                         .y = 2 * k,
                         .width = 22,
                         .height = 22 * k,
                         .tint = theme.pick(paled(theme.accentColor), nightIcon)});

    // With a single category there is nothing to choose, so the button is left out.
    if (app.edition.input_titleText.size() < 2)
        return;
    // Half of its width of 35 to the left of the settings button's edge, so the two touch without
    // overlapping.
    auto& categories = addBarButton(
        app, view(),
        {.x = settings.left() - 17.5, .width = 35, .onRelease = [this] { app.goTo(scene::covermenu); }});
    categories.add<Image>({.name = "images/customIcon.png",
                           .y = 2 * k,
                           .width = 24,
                           .height = 24 * k,
                           .alpha = theme.pick(0.8, 0.6)});
}

void HomeScreen::askForRating()
{
    // Both ids are required on any platform, so an edition that lacks one of them does not ask.
    if (app.edition.input_androidAppPackageName.isEmpty() || app.edition.input_iOSAppId.isEmpty())
        return;
    roundedAlert(app, "給予評分", "喜歡這個APP嗎?\n希望您可以給我們評分唷!", view(), [this] {
        app.platform.system.showRating(app.edition.input_androidAppPackageName, app.edition.input_iOSAppId);
        // Noted in the alert's action and not when the alert is shown, so being asked does not
        // count as having rated.
        noteRatingGiven(app.settings);
    });
}

void HomeScreen::resumeOnDesktop()
{
    const ResumeRecord& record = app.LLLLL;
    const bool isFirstScreen = !app.platform.scenes.previous();
    // Resumes just on the first screen after a start, which has no previous scene; otherwise going
    // back to the home screen would lead straight into the subject again. A record that lacks any
    // of the three values is ignored.
    if (!app.isDesktop() || !isFirstScreen || !record.select11 || !record.select1 || !record.select2)
        return;
    app.selection.select11 = *record.select11;
    app.selection.select1 = *record.select1;
    app.goTo(scene::level1);
}

void HomeScreen::openSubject(int position, const QString& subject)
{
    app.selection.select11 = position;
    app.selection.select1 = subject;
    saveLastSubject(app.tables, app.selection);
    // A subject opened by hand replaces the place to resume, so the old record is emptied.
    if (app.isDesktop())
        app.setResumeRecord({});
    app.goTo(scene::level1);
}

} // namespace vellinor
