/*
 * Deals the deck and keeps the state of one game. A turn is two calls of turnUp, a finishTurnUp as
 * each animation ends, checkPair after the second, and finishTurnBack, which clears the turn and
 * lets cards turn again.
 */
#include "core/memoryGame/memoryGame.h"

#include "core/store/preferences.h"

#include <algorithm>

namespace vellinor {

using std::chrono::milliseconds;

std::vector<int> dealDeck(int cardCount, Random& random)
{
    std::vector<int> faces{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24};
    shuffleTable(faces, random);
    // The list has 20 faces, enough for 40 cards; a deck of 20 keeps the first ten after the
    // shuffle.
    faces.resize(cardCount / 2);

    std::vector<int> deck = faces;
    deck.insert(deck.end(), faces.begin(), faces.end());
    shuffleTable(deck, random);
    return deck;
}

QString faceImage(int face)
{
    return starImage(face - 1);
}

// The size is that of the member faces, which is declared before onBoard and so already filled.
MemoryGame::MemoryGame(std::vector<int> deck) : faces(std::move(deck)), onBoard(faces.size(), true) {}

bool MemoryGame::turnUp(int card, milliseconds now)
{
    // The clock starts even if the card is then refused.
    startTime = startTime.value_or(now);
    if (turned.size() == 2 || !onBoard.at(card) || std::ranges::count(turned, card) > 0)
        return false;
    turned.push_back(card);
    return true;
}

bool MemoryGame::finishTurnUp()
{
    return ++finishedTurnUps == 2;
}

MemoryGame::Pair MemoryGame::checkPair()
{
    const int first = turned.at(0);
    const int second = turned.at(1);
    const bool matches = faces[first] == faces[second];
    if (matches)
        onBoard[first] = onBoard[second] = false;
    return {first, second, matches};
}

void MemoryGame::finishTurnBack()
{
    turned.clear();
    finishedTurnUps = 0;
}

bool MemoryGame::isWon() const
{
    return std::ranges::count(onBoard, true) == 0;
}

double MemoryGame::secondsPlayed(milliseconds now) const
{
    // Whole-number division cuts the rest off: 12345 ms give 1234 hundredths, hence 12.34. Before
    // the first tap the result is 0.
    const auto hundredths = (now - startTime.value_or(now)) / milliseconds(10);
    return static_cast<double>(hundredths) / 100;
}

} // namespace vellinor
