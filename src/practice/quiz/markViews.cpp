/*
 * Draws the marks of one question from what QuestionMarks reads out of the tables, and lets the
 * heart be switched. The heart and the note icon keep the question's key but no copy of its marks,
 * so a change has to be in the tables before it is drawn from them. Both are stacks of images on
 * one spot, and a new state only alters the alpha, tint or picture of a layer.
 */
#include "practice/quiz/markViews.h"

#include "core/run/markChanges.h"
#include "core/store/preferences.h"
#include "lib/app.h"

namespace vellinor {
namespace {

constexpr double heartX = 300;
constexpr double noteX = 268;
constexpr double noteSize = 41;
constexpr double buttonWidth = 30.24;

double filledAlpha(const Theme& theme)
{
    return theme.pick(1.0, 0.82);
}

class HeartToggle : public View {
public:
    HeartToggle(Group& parent, App& app, QuestionKey key);

private:
    void refresh();
    Image& addHeart(const QString& name, const QColor& tint = white);
    void toggle();

    QuestionKey key;
    Image* outline = nullptr;
    Image* filled = nullptr;
};

HeartToggle::HeartToggle(Group& parent, App& app, QuestionKey key) : View(parent, app), key(std::move(key))
{
    // Outside the dark theme an untinted heart lies under the other two, and refresh leaves it
    // alone.
    if (!theme.isDark())
        addHeart("images/heart1.png");
    outline = &addHeart("images/heart.png");
    filled = &addHeart("images/heart1.png", theme.accent());
    add<Button>({.x = heartX,
                 .width = buttonWidth,
                 .height = 30 * k,
                 .pressedFill = theme.accent(0.3),
                 .onRelease = [this] { toggle(); }});
    refresh();
}

void HeartToggle::refresh()
{
    const bool hasHeart = QuestionMarks(app.tables).hasHeart(key);
    // Outline and filled heart trade places: one of the two is at alpha 0.
    outline->setAlpha(hasHeart ? 0 : 1);
    filled->setAlpha(hasHeart ? filledAlpha(theme) : 0);
}

Image& HeartToggle::addHeart(const QString& name, const QColor& tint)
{
    return add<Image>({.name = name, .x = heartX, .y = 1, .width = 27, .height = 22.14 * k, .tint = tint});
}

// Shown before it is saved; the quiz draws it again if that fails.
void HeartToggle::toggle()
{
    // The new state is the opposite of what is stored now, so a second tap takes the heart back.
    holdHeart(app.tables, key, !QuestionMarks(app.tables).hasHeart(key));
    refresh();
}

} // namespace

StarRow::StarRow(Group& parent, App& app, const QuestionKey& key, Entrance entrance) : View(parent, app)
{
    const int type = starType(app.settings);
    const int level = QuestionMarks(app.tables).starLevel(key);
    const double greyAlpha = theme.pick(type == 0 ? 0.6 : 0.4, 0.35);
    for (int number = 1; number <= maxStars; ++number) {
        // At level 2, stars 1 and 2 are in colour and the rest grey. The row has its full length
        // at every level.
        const bool isEarned = number <= level;
        auto& star = add<Image>({.name = starImage(type),
                                 .x = 21.4 * number - 1,
                                 .width = 17.5,
                                 .height = 17.5 * k,
                                 .greyscale = !isEarned,
                                 .alpha = isEarned ? 1 : greyAlpha});
        if (isEarned && entrance == Entrance::pop) {
            // Enlarged first, so that the animation has something to shrink from.
            star.setScale(1.3, 1.3);
            star.animate({.xScale = 1, .yScale = 1, .time = 500ms});
        }
    }
}

// HeartToggle is local to this file, so other code adds a heart through here. It becomes a child
// of `group`.
void savePastExam::addBtn(App& app, const QuestionKey& key, Group& group)
{
    group.emplace<HeartToggle>(app, key);
}

NoteIcon::NoteIcon(Group& parent, App& app, QuestionKey key, Action onRelease)
    : View(parent, app), key(std::move(key))
{
    if (!theme.isDark())
        addLayer("lib/notebook/note00.png");
    icon = &addLayer("lib/notebook/note00.png", theme.accent());
    glyph = &addLayer("lib/notebook/note000.png");
    forbiddenImage = &add<Image>({.name = "lib/notebook/forbidden.png",
                                  .x = 124,
                                  .y = 0.5,
                                  .width = noteSize / 3,
                                  .height = noteSize / 3 * k});
    add<Button>({.x = noteX,
                 .width = buttonWidth,
                 .height = 32.5 * k,
                 .pressedFill = theme.accent(0.3),
                 .onRelease = std::move(onRelease)});
    checkNotebook();
}

void NoteIcon::checkNotebook()
{
    // Comes before the marks are read, so that they are read from a notebook that exists.
    createMissingNotebook(app.tables);
    const QuestionMarks marks(app.tables);
    showFilled(!marks.note(key).isEmpty());
    forbiddenImage->setAlpha(marks.isHidden(key) ? 1 : 0);
}

// Changes the picture alone and stores nothing, which lets the note editor preview text not yet
// saved. checkNotebook puts the stored state back.
void NoteIcon::showFilled(bool isFilled)
{
    icon->setAlpha(isFilled ? filledAlpha(theme) : 0);
    // The glyph has to stand out from the fill beneath it. The dark theme recolours one image for
    // this; otherwise the image itself is swapped.
    if (theme.isDark())
        glyph->setTint(isFilled ? grey(0.2) : white);
    else
        glyph->setName(isFilled ? "lib/notebook/note000w.png" : "lib/notebook/note000.png");
}

Image& NoteIcon::addLayer(const QString& name, const QColor& tint)
{
    return add<Image>({.name = name, .x = noteX, .width = noteSize, .height = noteSize * k, .tint = tint});
}

} // namespace vellinor
