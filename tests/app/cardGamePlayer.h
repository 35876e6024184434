// Plays the memory card game through its screen, as a player who remembers every card seen.
#pragma once

#include "driver/appDriver.h"

#include <map>

namespace vellinor {

class CardGamePlayer {
public:
    static constexpr auto wholeTurn = 240ms + 400ms + 210ms;

    explicit CardGamePlayer(AppDriver& app) : app(app) {}

    // Of the board that has just been dealt.
    void takePlaces()
    {
        places.clear();
        for (const Image* card : app.images("images/memory/blue1.png"))
            places.push_back(card->screenBounds().center());
    }

    // Plays a whole turn, and returns the pictures that it showed in board order.
    QStringList turn(size_t first, size_t second)
    {
        app.tapAt(places[first]);
        app.tapAt(places[second]);
        app.advance(240ms);
        QStringList faces;
        for (const Image* image : app.all<Image>()) {
            if (image->name().startsWith("images/star"))
                faces << image->name();
        }
        app.advance(wholeTurn - 240ms);
        return faces;
    }

    // Looks at every card once, then takes the pairs that are left. Returns the number of turns.
    int win()
    {
        int turns = 0;
        std::map<QString, std::vector<size_t>> seen;
        for (size_t card = 0; card < places.size(); card += 2, ++turns) {
            const QStringList faces = turn(card, card + 1);
            if (faces.at(0) != faces.at(1)) {
                seen[faces[0]].push_back(card);
                seen[faces[1]].push_back(card + 1);
            }
        }
        for (const auto& [face, cards] : seen)
            turn(cards.at(0), cards.at(1));
        return turns + static_cast<int>(seen.size());
    }

    std::vector<QPointF> places;

private:
    AppDriver& app;
};

} // namespace vellinor
