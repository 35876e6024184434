// The stars of the subject that was last listed at each position of the home screen. Only the position
// names a summary, so all categories share them.
#pragma once

#include "core/store/tableStore.h"

namespace vellinor {

struct StarSummary {
    int starCount = 0;    // stars held
    int allStarCount = 0; // stars to be had

    // Rounded down; 0 when there are none to be had.
    int percentage() const;

    StarSummary& operator+=(const StarSummary& other);
    bool operator==(const StarSummary&) const = default;
};

struct PaperStars {
    QString paperId;
    StarSummary stars;
};

// Positions count from 1. A number that is missing reads as 0.
StarSummary loadStarSummary(const TableStore& tables, int position);

void saveStarSummary(TableStore& tables, int position, const std::vector<PaperStars>& papers);

} // namespace vellinor
