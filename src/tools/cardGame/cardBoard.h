// The cards of one game: their places, their turning, and the pauses of a turn.
#pragma once

#include "core/memoryGame/memoryGame.h"
#include "lib/screen.h"

namespace vellinor {

class CardBoard : public View {
public:
    CardBoard(Group& parent, App& app, int cardCount, std::function<void(double seconds)> onWin);

private:
    class Card;

    void addCard(int index);
    void turnUp(int index);
    void checkPair();

    MemoryGame game;
    std::function<void(double seconds)> onWin;
    std::vector<Card*> cards;
};

} // namespace vellinor
