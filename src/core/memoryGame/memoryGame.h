// One game of pairs. The screen plays the animations and says when each has ended. Cards count from 0.
#pragma once

#include "core/base/random.h"

#include <QString>

#include <chrono>
#include <optional>

namespace vellinor {

// The face of every card in board order; each face that is used occurs twice.
std::vector<int> dealDeck(int cardCount, Random& random);

QString faceImage(int face);

class MemoryGame {
public:
    struct Pair {
        int first = 0;
        int second = 0;
        bool matches = false;
    };

    explicit MemoryGame(std::vector<int> deck);

    const std::vector<int>& deck() const { return faces; }

    // False when the card may not turn now. The first tap starts the clock.
    bool turnUp(int card, std::chrono::milliseconds now);

    // True once both cards of the turn lie face up, so that the pair check is due.
    bool finishTurnUp();

    // A matching pair leaves the board. Either way no card turns until finishTurnBack().
    Pair checkPair();
    void finishTurnBack();

    bool isWon() const;

    // Rounded down to hundredths.
    double secondsPlayed(std::chrono::milliseconds now) const;

private:
    std::vector<int> faces;
    std::vector<bool> onBoard;
    std::vector<int> turned;
    int finishedTurnUps = 0;
    std::optional<std::chrono::milliseconds> startTime;
};

} // namespace vellinor
