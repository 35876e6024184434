/*
 * Lays out a panel around `middle`: a header, three options that each start a run limited by star
 * count, an explanation, and a bottom line of actions that depends on the row. Options count their
 * questions when the panel is built and hand their filter to the visit. Resets, deletions and
 * moves ask first, and the list is rebuilt once they have changed something.
 */
#include "catalogue/starPanel.h"

#include "catalogue/rowLabelSize.h"
#include "core/banks/bankFiles.h"
#include "core/questions/proofreading.h"
#include "lib/alert.h"

namespace vellinor {
namespace {

constexpr double panelWidth = 310;
constexpr double optionHeight = 40;
// Upper limits, as the option texts show: 0 stands for questions without stars, 4 for those with 0
// to 4. The spacing of 2 also sets the layout in addOptions.
constexpr int thresholds[] = {0, 2, 4};

QString optionText(int threshold)
{
    return threshold == 0 ? "測驗 0 顆星星的題目" : QString("測驗 0 ~ %1 顆星星的題目").arg(threshold);
}

} // namespace

StarPanel::StarPanel(Group& parent, PaperListVisit& visit, int row) : FilterPanel(parent, visit, row, 0.78)
{
    addHeader("依照星星數量測驗", middle - 80 * k, panelWidth);
    addExplanation(); // the last option covers its upper corners
    addOptions();
    addActions();
}

void StarPanel::addExplanation()
{
    // Spans 45k to 109k below the middle. The last option reaches down to 60k and hides the
    // rounded top, so the two look like one block.
    add<Rect>({.x = centreX,
               .y = middle + 77 * k,
               .width = panelWidth,
               .height = 64 * k,
               .cornerRadius = 15,
               .fill = theme.pick(white, nightBar)});
    const auto addLine = [this](const QString& text, double y) {
        add<Text>({.text = text,
                   .x = centreX,
                   .y = middle + y * k,
                   .size = 0.6 * rowLabelSize,
                   .color = theme.ink(1, 0.82)});
    };
    addLine("星星數量代表對題目的熟悉度，可以讓您針對不熟的題目多做練習", 77);
    addLine("每題答對一次就會增加一顆星星(最高5顆)，答錯則會歸零。", 93.5);
}

void StarPanel::addOptions()
{
    const auto keys = visit.list().keysOf(row);
    // Read once and shared by the counts of all three options.
    const QuestionMarks marks(app.tables);
    // Thresholds 0, 2 and 4 give -40k, 0 and 40k from the middle, so the options touch without
    // overlapping. A threshold of 3 would land at 20k, on top of its neighbours.
    const auto middleOf = [this](int threshold) { return middle + (threshold / 2.0 - 1) * optionHeight * k; };
    for (const int threshold : thresholds) {
        const QuizFilter filter{.kind = QuizFilter::Kind::starFilter, .threshold = threshold};
        addOption(filter, filter.count(keys, marks), middleOf(threshold));
    }
    // A second loop, because each line lies on the edge between two options and the next option's
    // fill would cover half of it.
    for (const int threshold : thresholds) {
        const double y = middleOf(threshold) + optionHeight * k / 2;
        add<Line>({.from = {5, y}, .to = {315, y}, .color = theme.pick(grey(0.91), nightBar)});
    }
}

void StarPanel::addOption(const QuizFilter& filter, int count, double y)
{
    // An option without questions is disabled, so it cannot start an empty run. The filter is
    // copied into the handler because the caller's one lasts for a single loop step.
    auto& option = add<Button>({.x = 5,
                                .y = y,
                                .width = panelWidth,
                                .height = optionHeight * k,
                                .anchor = anchor::left,
                                .fill = theme.pick(white, nightCard),
                                .pressedFill = theme.pick(grey(0.9), brightened(nightCard, 1.3)),
                                .enabled = count > 0,
                                .onRelease = [this, filter] { visit.startRun(row, filter); }});
    addStars(option, filter.threshold);
    const QColor ink = theme.ink(1, 0.65);
    option.add<Text>({.text = optionText(filter.threshold),
                      .x = 94,
                      .anchor = anchor::left,
                      .size = 0.81 * rowLabelSize,
                      .color = ink});
    option.add<Text>({.text = QString("%1題").arg(count),
                      .x = 300,
                      .anchor = anchor::right,
                      .size = 0.8 * rowLabelSize,
                      .color = ink});
}

void StarPanel::addStars(Group& option, int threshold)
{
    // Each place gets star2 first, and the first `threshold` places get star1 on top. For
    // threshold 2 these are the ones at x = 10 and 25.
    for (int star = 0; star < maxStars; ++star) {
        const double x = 10 + 15 * star;
        option.add<Image>({.name = "images/star2.png",
                           .x = x,
                           .width = 12.15,
                           .height = 12.15 * k,
                           .tint = theme.pick(white, nightBar)});
        if (star < threshold)
            option.add<Image>({.name = "images/star1.png", .x = x, .width = 12.15, .height = 12.15 * k});
    }
}

void StarPanel::addActions()
{
    const double y = middle + 170 * k;
    // The reset button is left out when there is nothing to reset.
    const bool hasStars = visit.list().tallyOf(row).stars.starCount > 0;
    if (hasStars)
        addActionButton("重置星星數量", {centreX, y}, [this] { visit.confirmReset(row, starsFile); });

    const ListedPaper* paper = visit.list().paperAt(row);
    if (paper && paper->bank) {
        // The two bank buttons move out from 75 to 105 on each side when the reset button stands
        // between them.
        addBankActions(paper->bank->path, y, hasStars ? 105 : 75);
    } else if (paper && app.isDesktop()) {
        // `paper` comes from the visit's list, so the handler relies on that list staying in place
        // while the panel is open.
        addActionButton("顯示答案", {centreX, y + 35}, [this, paper] {
            app.platform.dialogs.showAlert(
                {.title = paper->entry.P, .message = answerKey(*paper), .buttons = {"OK"}});
        });
    }
}

void StarPanel::addBankActions(const QString& code, double y, double spread)
{
    if (!code.isEmpty())
        add<Text>({.text = "試題代碼 : " + code, .x = centreX, .y = y - 35, .size = 13, .color = grey(0.9)});
    addActionButton("刪除試題", {centreX - spread, y},
                    [this, code] { confirmBankChange("是否要刪除此試題?", removeDownloadedBank, code); });
    addActionButton("試題置頂", {centreX + spread, y}, [this, code] {
        confirmBankChange("是否要將此試題置頂?", moveDownloadedBankToTop, code);
    });
}

void StarPanel::confirmBankChange(const QString& question, BankChange change, const QString& code)
{
    // Asked on this panel. The code and the function are copied for the later answer, and the list
    // is rebuilt only if the change reports success.
    askNatively(app, "提示", question, *this, [=, this] {
        if (change(app.tables, code))
            visit.rebuild();
    });
}

} // namespace vellinor
