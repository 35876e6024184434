// Offers a run of only the questions of a row that have a heart, or a note, and a reset of those marks.
#pragma once

#include "catalogue/filterPanel.h"

namespace vellinor {

struct MarkKind {
    const char* title;
    const char* resetLabel;
    const char* file;
    QuizFilter::Kind filter;
    int PaperTally::*count;
};

inline constexpr MarkKind heartMarks{"測驗加入愛心的題目", "重置愛心數量", heartsFile,
                                     QuizFilter::Kind::heartFilter, &PaperTally::heartCount};
inline constexpr MarkKind noteMarks{"測驗加入筆記的題目", "重置筆記數量", notesFile,
                                    QuizFilter::Kind::noteFilter, &PaperTally::noteCount};

class MarkPanel : public FilterPanel {
public:
    MarkPanel(Group& parent, PaperListVisit& visit, int row, const MarkKind& kind);

private:
    void addLine(const QString& text, double y);
};

} // namespace vellinor
