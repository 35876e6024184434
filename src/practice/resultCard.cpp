/*
 * Builds the card from the finished run: a plate at the back, then the score ring, a message and
 * three meters. The score is worked out once from the right and wrong counts and shared by ring
 * and message. The meters for answers are filled at once, while the star meter starts from the
 * stars held before the run and counts up or down to the new number by timer.
 */
#include "practice/resultCard.h"

#include "core/run/history.h"
#include "core/store/preferences.h"

namespace vellinor {
namespace {

using namespace resultColor;

// The card's plate and the inner disc of the score ring share this colour, so the ring seems cut
// from the card.
QColor plateColor(const Theme& theme)
{
    return theme.pick(white, QColor(52, 67, 94));
}

QColor figureColor(const Theme& theme)
{
    return grey(theme.pick(0.24, 0.96));
}

// The score within a wreath, around the group's origin.
class ScoreRing : public View {
public:
    ScoreRing(Group& parent, App& app, int score) : View(parent, app)
    {
        // Later additions lie over earlier ones: confetti, a translucent halo, the solid disc,
        // then the wreath, which has the disc's width of 128.
        add<Image>({.name = "images/gameoverConfetti.png", .y = -6, .width = 300, .anchor = anchor::bottom});
        add<Circle>({.diameter = 142 * zoom, .fill = withAlpha(plateColor(theme), theme.pick(0.3, 0.45))});
        add<Circle>({.diameter = 128 * zoom, .fill = plateColor(theme)});
        add<Image>({.name = "images/gameoverCircle.png", .width = 128 * zoom});
        addWord("images/gameoverWord1.png", 0, -31, 30);
        addScore(score);
    }

private:
    void addScore(int score)
    {
        // A score of 100 has three digits, so it gets a smaller size to fit within the wreath.
        const auto& number = add<Text>({.text = QString::number(score),
                                        .size = (score == 100 ? 34 : 42) * zoom,
                                        .font = Font::bold,
                                        .color = figureColor(theme)});
        // The word follows the number's right edge, whatever its width. That edge is already
        // zoomed and addWord multiplies by zoom again, hence the division; the gap of 5 is in
        // unzoomed units.
        addWord("images/gameoverWord2.png", number.right() / zoom + 5, -11, 9);
    }

    void addWord(const QString& name, double x, double y, double width)
    {
        add<Image>({.name = name,
                    .x = x * zoom,
                    .y = y * zoom * k,
                    .width = width * zoom,
                    .tint = grey(theme.pick(0.55, 0.72))});
    }

    // The ring stays round, so it takes up the room of a tall screen by growing both ways.
    const double zoom = 0.86 / k;
};

// What tells one meter from another. The tint stays white unless it is set, as for the star
// picture.
struct ResultMeterLook {
    double y = 0;
    QString icon;
    double iconWidth = 16;
    QColor iconTint = white;
    QString caption;
    QColor color;
};

// An icon and its caption, then a bar with a figure above its right end.
class ResultMeter : public View {
public:
    static constexpr double barLeft = 149;
    static constexpr double barLength = 135;
    static constexpr double barThickness = 7;

    // The bar and the figure are made in the initialiser list because the members are references.
    // Both go through the View base, which is ready by then.
    ResultMeter(Group& parent, App& app, const ResultMeterLook& look)
        : View(parent, app), filled(addBar(look.color)), figure(addFigure(barLeft + barLength, anchor::right))
    {
        setY(look.y);
        add<Circle>({.x = 52, .diameter = 29, .fill = withAlpha(look.color, 0.16)});
        add<Image>({.name = look.icon, .x = 52, .width = look.iconWidth, .tint = look.iconTint});
        add<Text>({.text = look.caption,
                   .x = 78,
                   .anchor = anchor::left,
                   .size = 15,
                   .color = grey(theme.pick(0.36, 0.82))});
    }

    void show(const QString& text, int part, int whole)
    {
        // The share is held between 0 and 1, and an empty whole gives 0 instead of a division by
        // zero. With 15 of 20 the share is 0.75 and the fill 101.25 long.
        const double share = whole > 0 ? std::clamp(1.0 * part / whole, 0.0, 1.0) : 0;
        figure.setText(text);
        // A fill shorter than the bar is thick shrinks to a dot, and so stays within the round end.
        filled.resize(share * barLength, std::min(share * barLength, barThickness) * k);
    }

    Text& addFigure(double x, Anchor anchor)
    {
        return add<Text>({.x = x,
                          .y = -7 * k,
                          .anchor = anchor,
                          .size = 15,
                          .font = Font::bold,
                          .color = figureColor(theme)});
    }

private:
    // Returns the filled part.
    Rect& addBar(const QColor& color)
    {
        // The same options serve twice, first for the faint track and then for the coloured fill
        // on top of it. The fill has the full length until show is called.
        Rect::Options bar{.x = barLeft,
                          .y = 9 * k,
                          .width = barLength,
                          .height = barThickness * k,
                          .anchor = anchor::left,
                          .cornerRadius = pill,
                          .fill = theme.ink(1, 0.08)};
        add<Rect>(bar);
        bar.fill = color;
        return add<Rect>(bar);
    }

    Rect& filled;
    Text& figure;
};

// A meter whose figure moves by itself. It keeps its own copy of the star count and steps that,
// leaving the run's numbers alone.
class StarMeter : public ResultMeter {
public:
    StarMeter(Group& parent, App& app, double y, RowStarsBefore stars)
        : ResultMeter(parent, app,
                      {.y = y,
                       .icon = starImage(starType(app.settings)),
                       .iconWidth = 21,
                       .caption = "星星",
                       .color = starGold}),
          shown(stars)
    {
        addChange(app.run.addStar);
        // A step of 0 draws the count from before the run, which stays up for a second before the
        // counting starts.
        countBy(0);
        if (app.run.addStar != 0)
            after(1000ms, [this, change = app.run.addStar] { countUp(change); });
    }

private:
    void addChange(int change)
    {
        Text& label = addFigure(barLeft, anchor::left);
        // The format puts a sign on gains too: 5 becomes +5, -3 stays -3 and no change reads +0.
        label.setText(QString::asprintf("%+d", change));
        label.setColor(change < 0 ? lossRed : starGold);
    }

    void countUp(int change)
    {
        // One star per tick, as many ticks as the change is large. From 12 with a change of -3,
        // three ticks lead through 11 and 10 to 9.
        every(100ms, std::abs(change), [this, change] { countBy(change > 0 ? 1 : -1); });
    }

    void countBy(int step)
    {
        shown.count += step;
        show(QString("%1/%2").arg(shown.count).arg(shown.maximum), shown.count, shown.maximum);
    }

    RowStarsBefore shown;
};

} // namespace

// The stars must be those from before the run, since StarMeter adds the run's change to them
// itself. The y values of the parts count from the card's top edge.
ResultCard::ResultCard(Group& parent, App& app, double top, RowStarsBefore stars) : View(parent, app)
{
    const int score = runScore(app.run.rightNum, app.run.wrongNum);
    setY(top);
    addPlate();
    emplace<ScoreRing>(app, score).setX(centreX);
    addMessage(score);
    addAnswerRows();
    emplace<StarMeter>(app, 185, stars);
}

// The picture is only the shadow: its corners would stretch with the screen, and a shape's do not.
void ResultCard::addPlate()
{
    add<Image>({.name = "images/rectBg.png",
                .x = centreX,
                .width = 310,
                .height = outerHeight,
                .anchor = anchor::top});
    // The plate is 10 units shorter and 16 narrower than the shadow picture, which shows around
    // it.
    add<Rect>({.x = centreX,
               .width = 294,
               .height = outerHeight - 10,
               .anchor = anchor::top,
               .cornerRadius = 18,
               .fill = plateColor(theme)});
}

void ResultCard::addMessage(int score)
{
    add<Text>({.text = scoreMessage(score),
               .x = centreX + 5, // the closing mark is mostly blank
               .y = 73,
               .size = 20,
               .font = Font::bold,
               .color = figureColor(theme)});
}

void ResultCard::addAnswerRows()
{
    // Both bars are measured against the length of the run, not against the number answered, so
    // together they needn't fill one bar. With 4 wrong of 20, the bar is 27 of 135 long.
    const auto addRow = [this](double y, const char* icon, const char* caption, QColor color, int count) {
        emplace<ResultMeter>(
            app, ResultMeterLook{.y = y, .icon = icon, .iconTint = color, .caption = caption, .color = color})
            .show(QString::number(count), count, static_cast<int>(app.run.quizArray.size()));
    };
    addRow(113, "images/circled2.png", "答對", rightBlue, app.run.rightNum);
    addRow(149, "images/wrong2.png", "答錯", wrongPink, app.run.wrongNum);
}

} // namespace vellinor
