/*
 * Builds a scrolling column of cards, one for each ladder that claimAchievements gives back. The
 * usage time is saved first and passed to the claim, so the cards show the state after it. Each
 * card draws itself once, in its constructor, from the ladder's value, milestones and progress;
 * nothing here updates it later. What is added later lies over what came before, so the order of
 * the drawing calls matters.
 */
#include "settings/achievementScreen.h"

#include "core/base/text.h"
#include "core/rewards/achievements.h"
#include "core/store/preferences.h"
#include "lib/btn.h"
#include "lib/topBar.h"
#include "platform/display/image.h"
#include "platform/widgets/scrollView.h"

namespace vellinor {
namespace {

// The pitch from one card to the next. The card itself takes 0.88 of it, 149.6 times k, and the
// rest is the gap.
constexpr double sectionHeight = 170; // times k
constexpr double stepPitch = 63;
constexpr double discSize = 25;

// The middle of a milestone's disc, and the left end of the bar that leads on from it: step 0 is
// at 34, step 2 at 34 + 2 * 63 = 160.
double stepX(int step)
{
    return 34 + step * stepPitch;
}

// One ladder: a heading, then a row of discs joined by bars, with a reward above each disc. The
// ladder is read only while the constructor runs, and no reference to it is kept.
class LadderCard : public View {
public:
    LadderCard(Group& parent, App& app, const AchievementLadder& ladder, int number) : View(parent, app)
    {
        // Numbers start at 1, so the first card is at 15 times k and the second at 185 times k.
        setY((15 + (number - 1) * sectionHeight) * k);
        add<Rect>({.x = centreX,
                   .width = 312,
                   .height = 0.88 * sectionHeight * k,
                   .anchor = anchor::top,
                   .cornerRadius = 10,
                   .fill = grey(1, theme.pick(1.0, 0.15))});
        addHeading(ladder, number);
        // A bar joins two milestones, so there is one fewer than there are discs. The bars come
        // first, so that the discs cover their ends.
        for (int step = 0; step + 1 < milestoneCount; ++step)
            addBar(step, ladder.progressFrom(step));
        for (int step = 0; step < milestoneCount; ++step) {
            addReward(step, ladder.hasReached(step));
            addDisc(step, ladder.milestones[step], ladder.hasReached(step));
        }
    }

private:
    void addHeading(const AchievementLadder& ladder, int number)
    {
        const double y = 23 * k;
        const auto addWords = [&](const QString& text, double x, Anchor anchor, const QColor& color) {
            add<Text>({.text = text,
                       .x = x,
                       .y = y,
                       .anchor = anchor,
                       .size = 14,
                       .font = Font::bold,
                       .color = color});
        };
        // The number also picks the picture, so the order of the ladders must match that of the
        // image files.
        add<Image>(
            {.name = QString("images/achievement%1.png").arg(number), .x = 28, .y = y, .width = 16.25});
        addWords(ladder.label, 43, anchor::left, grey(0.625));
        addWords(numberText(ladder.value) + " " + ladder.unit, 300, anchor::right, theme.accent());
        add<Line>({.from = {20, 2 * y}, .to = {300, 2 * y}, .color = grey(0.5, 0.22)});
    }

    void addBar(int step, double progress)
    {
        const auto addPiece = [&](double fraction, const QColor& fill) {
            add<Rect>({.x = stepX(step),
                       .y = trackY,
                       .width = fraction * stepPitch,
                       .height = 6 * k,
                       .anchor = anchor::left,
                       .fill = fill});
        };
        // The grey track lies under the coloured piece and is left out once that covers the full
        // length. At a progress of 0.4 the coloured piece is 25.2 of 63 wide.
        if (progress < 1)
            addPiece(1, grey(0.5, 0.22));
        addPiece(progress, theme.accent(0.5));
    }

    void addReward(int step, bool isReached)
    {
        const double y = trackY - 36 * k;
        add<Rect>({.x = stepX(step),
                   .y = y,
                   .width = 50,
                   .height = 26 * k,
                   .cornerRadius = pill,
                   .fill = theme.pick(white, grey(0.2)),
                   .stroke = theme.accent(theme.pick(0.3, 0.2))});
        // The star and the number share a group that starts at x 0. Its width depends on the
        // digits, so it can be centred on the step only after both are in it: at step 0, a width
        // of 30 puts its left edge at 34 - 15 = 19.
        auto& reward = add<Group>({.y = y});
        reward.add<Image>({.name = starImage(starType(app.settings)),
                           .width = 14,
                           .anchor = anchor::left,
                           .greyscale = !isReached,
                           .alpha = isReached ? 1 : 0.9});
        reward.add<Text>({.text = numberText(milestoneRewards[step]),
                          .x = 16,
                          .anchor = anchor::left,
                          .size = 12,
                          .color = grey(theme.pick(0.4, 0.7), isReached ? 1 : 0.7)});
        reward.setX(stepX(step) - reward.width() / 2);
    }

    void addDisc(int step, int milestone, bool isReached)
    {
        add<Image>({.name = "images/circle.png",
                    .x = stepX(step),
                    .y = trackY,
                    .width = discSize,
                    .tint = isReached ? theme.accent() : grey(0.85)});
        // Long numbers have to fit in 19.75 of the disc's 25, so that they stay clear of its edge.
        add<Text>({.text = numberText(milestone),
                   .x = stepX(step),
                   .y = trackY,
                   .size = 13.3,
                   .color = isReached ? white : grey(0.4, 0.8)})
            .shrinkToFit({.width = 0.79 * discSize, .step = 0.3, .times = 20});
    }

    // The height shared by the bars and discs, from which the rewards are placed too. It is set
    // before the constructor's body runs, so the drawing methods called there can use it.
    const double trackY = 115 * k;
};

} // namespace

void AchievementScreen::build()
{
    addVeil(view(), grey(0, 0.05));
    addTopBar(app, "成就獎勵", centreX, view());
    auto& scroll = view().add<ScrollView>({.top = geometry.barBottom(),
                                           .bottom = geometry.safeBottom(),
                                           .bottomPadding = sectionHeight * k / 2});
    // The count starts at 1 because each card takes both its place and its picture from it.
    for (int number = 1; const auto& ladder : claimAchievements(app.settings, app.saveUsageTime()))
        scroll.content().emplace<LadderCard>(app, ladder, number++);
    backBtn(
        app, [this] { app.goBack(); }, view());
}

} // namespace vellinor
