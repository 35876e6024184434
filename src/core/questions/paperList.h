// The papers of the chosen subject, or the user's banks, with their questions made ready and their marks
// counted. Row 0 of the list is the random row, which stands for all of them; row n is the n-th paper.
#pragma once

#include "core/base/sharedState.h"
#include "core/questions/questionMarks.h"
#include "core/questions/starSummary.h"

#include <span>

namespace vellinor {

inline constexpr int randomRow = 0;
inline constexpr auto randomSetLabel = "隨機試題";

inline constexpr QStringView withdrawnAnswer = u"#";

// A question that says this builds on the one before it, and so cannot be asked in any order.
inline constexpr QStringView continuationMark = u"承上題";

struct PaperTally {
    int heartCount = 0;
    int noteCount = 0;
    StarSummary stars;

    bool operator==(const PaperTally&) const = default;
};

struct BankRow {
    QString Title;
    QString path; // an own bank's id, or a downloaded bank's share code
    QString code; // share code; empty for an own bank that was never shared
};

struct ListedPaper {
    CatalogueEntry entry;
    std::optional<BankRow> bank;
    Questions paperRecords; // those that can be asked, each under its key
    PaperTally tally;
    Questions storedRecords; // all of them, as the paper holds them; kept only for the desktop's proofreading
};

struct PaperList {
    std::vector<ListedPaper> listedPapers;
    QString cccVersion;

    int rowCount() const { return static_cast<int>(listedPapers.size()) + 1; }

    // Null for the random row and for a row beyond the list.
    const ListedPaper* paperAt(int row) const;

    // The papers that a row stands for.
    std::span<const ListedPaper> papersOf(int row) const;

    PaperTally tallyOf(int row) const;
    std::vector<QuestionKey> keysOf(int row) const;

    // What the list calls a row, and what the quiz and the history call a set drawn from it.
    QString rowLabel(int row) const;
    QString setLabel(int row) const;
};

// The answer that a stored record counts as having: a continuation is withdrawn.
OptionalText effectiveAnswer(const QuestionRecord& question);

ListedPaper preparePaper(CatalogueEntry entry, Questions records, const QuestionMarks& marks);

} // namespace vellinor
