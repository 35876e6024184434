#include "tools/cardGame/cardBoard.h"

namespace vellinor {
namespace {

constexpr int columns = 5;
constexpr double rowPitch = 47;
constexpr double fullCardSize = 52;

// A turn has two halves: the card narrows to its edge, then widens with its other side showing.
constexpr auto halfTurnUp = 120ms;
constexpr auto halfTurnBack = 105ms;
constexpr auto pairShown = 400ms;

constexpr auto backImage = "images/memory/blue1.png";
constexpr auto plateImage = "images/memory/blue2.png";

} // namespace

// The button is the touch area, which keeps its width while the picture on it turns.
class CardBoard::Card : public Button {
public:
    Card(Group& parent, QPointF place, int face, Action onRelease)
        : Button(
              parent,
              {.x = place.x(), .y = place.y(), .width = 50, .height = 45, .onRelease = std::move(onRelease)}),
          icon(picture.add<Image>({.name = faceImage(face), .width = size * 36 / fullCardSize, .alpha = 0}))
    {}

    void turnUp(Action done) { turn(true, halfTurnUp, std::move(done)); }
    void turnBack(Action done = {}) { turn(false, halfTurnBack, std::move(done)); }

private:
    void turn(bool showsFace, milliseconds half, Action done)
    {
        const auto widen = [this, showsFace, half, done = std::move(done)] {
            plate.setName(showsFace ? plateImage : backImage);
            icon.setAlpha(showsFace ? 1 : 0);
            picture.animate({.xScale = 1, .time = half, .onComplete = done});
        };
        picture.animate({.xScale = 0.01, .time = half, .onComplete = widen});
    }

    // On a squat screen, cards of the full size would run into the next row.
    const double size = std::min(fullCardSize, rowPitch / k);

    Group& picture = add<Group>();
    Image& plate = picture.add<Image>({.name = backImage, .width = size});
    Image& icon;
};

CardBoard::CardBoard(Group& parent, App& app, int cardCount, std::function<void(double)> onWin)
    : View(parent, app), game(dealDeck(cardCount, app.random)), onWin(std::move(onWin))
{
    for (int index = 0; index < cardCount; ++index)
        addCard(index);
}

void CardBoard::addCard(int index)
{
    const auto [row, column] = std::div(index, columns);
    const QPointF place(48 + 56 * column, geometry.barBottom() + 35 + rowPitch * row);
    cards.push_back(&emplace<Card>(place, game.deck()[index], [this, index] { turnUp(index); }));
}

void CardBoard::turnUp(int index)
{
    if (!game.turnUp(index, app.platform.clock.sinceLaunch()))
        return;
    cards[index]->turnUp([this] {
        if (game.finishTurnUp())
            after(pairShown, [this] { checkPair(); });
    });
}

// A matched pair turns back too, unseen, so that every turn ends with the same pause.
void CardBoard::checkPair()
{
    const auto [first, second, matches] = game.checkPair();
    if (matches) {
        cards[first]->setAlpha(0);
        cards[second]->setAlpha(0);
    }
    cards[first]->turnBack();
    cards[second]->turnBack([this] { game.finishTurnBack(); });
    if (game.isWon())
        onWin(game.secondsPlayed(app.platform.clock.sinceLaunch()));
}

} // namespace vellinor
