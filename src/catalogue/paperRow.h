// What one row of the paper list shows: its label, and the counters of its hearts, notes and stars.
#pragma once

#include "catalogue/markPanel.h"
#include "lib/screen.h"

namespace vellinor {

// Holds the visit by reference, so the visit must outlive the row.
class PaperRow : public View {
public:
    PaperRow(Group& parent, PaperListVisit& visit, int row, bool isChosen);

    // Static because the table needs the height before a row exists. A k of 0.9 gives 46.8; a k of
    // 1 gives 52, cut to 49.
    static double heightAt(double k) { return std::min(52 * k, 49.0); }

private:
    Text& addLabel();
    QString secondLine() const;
    void addHeartCounter(int count);
    void addNoteCounter(int count, double x);
    // Returns the text so that the caller can set its icon beside it.
    Text& addCount(int count, double x, const MarkKind& kind, double hintX);
    void touchCount(const Touch& touch, const MarkKind& kind, double hintX);
    void addEditControl(qint64 bankId);
    void addStarColumn(const StarSummary& stars);
    void touchStars(const Touch& touch, const StarSummary& stars);
    void showStarFraction(const StarSummary& stars);
    void hideStarFraction();
    void addTouchTarget(double x, double width, double height, TouchHandler onTouch);

    PaperListVisit& visit;
    const int row;
    const double rowHeight = heightAt(k);
    const double counterAlpha = theme.pick(1.0, 0.82);
    // Stays null in rows of own banks, which never get touchStars either.
    Group* starColumn = nullptr;
    // Holds a text only while the stars are pressed.
    Handle<Text> starFraction;
};

} // namespace vellinor
