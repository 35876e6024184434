// The colours and star icons that the user's stars unlock. Nothing is ever spent. Items count from 0.
#pragma once

#include "core/edition/editionConfig.h"
#include "core/store/preferences.h"
#include "core/store/tableStore.h"

namespace vellinor {

// Three decimals to a component, so that a stored colour is found again here.
extern const std::array<AccentColor, 35> themePalette;

// Items in the order of their prices, the free ones first.
struct PriceList {
    int itemCount = 0;
    int freeCount = 0;

    int priceOf(int item) const;
    int availableCount(double starTotal) const;
};

inline constexpr PriceList colorPrices{.itemCount = themePalette.size(), .freeCount = 5};
inline constexpr PriceList iconPrices{.itemCount = starIconCount, .freeCount = 1};

// The total that decides on the desktop, where the authors try every item.
inline constexpr double authorsStarTotal = 20'000;

// The stars held in the first five subjects, and those won by achievements and at the card game.
double starTotal(const SettingsStore& settings, const TableStore& tables);

} // namespace vellinor
