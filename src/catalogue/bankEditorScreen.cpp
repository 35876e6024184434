/*
 * Shows one question of the bank with its title, tabs, preview and the buttons that move between
 * questions. Everything is read from `editor`, which works on `app.bankDraft`, so the place in the
 * bank outlasts the screen. Nothing is updated in place: after a move or a stored change the scene
 * is entered again and built anew. The panels get `view()` as their screen and this `editor`, and
 * report back through the same scene change.
 */
#include "catalogue/bankEditorScreen.h"

#include "catalogue/bankEditorPanels.h"
#include "catalogue/bankQuestionPreview.h"
#include "core/store/preferences.h"
#include "lib/alert.h"
#include "lib/btn.h"
#include "lib/saving.h"
#include "lib/topBar.h"

namespace vellinor {
namespace {

// The label serves twice, on the tab and in the panel it opens: "題目" makes the panel's title
// "請輸入題目".
struct Tab {
    const char* label;
    BankField field;
};

// `addTabs` divides its width by seven and starts three places left of the centre, so the number
// of entries here and the figures there must change together.
constexpr Tab tabs[] = {{"題目", BankField::question},   {"(A)", BankField::optionA},
                        {"(B)", BankField::optionB},     {"(C)", BankField::optionC},
                        {"(D)", BankField::optionD},     {"答案", BankField::answer},
                        {"解析", BankField::explanation}};

} // namespace

void BankEditorScreen::build()
{
    // Has to come first, because the bar, the preview and the tabs read the title, the question
    // and the fields from the editor.
    editor.startIfNew(app.settings);
    addBar();
    // The area leaves room for the tabs, which start 2 k below the bar and are 38 k high, thus end
    // at 40 k, just above its top at 42 k.
    auto& textArea = add<ScrollView>({.top = geometry.barBottom() + 42 * k,
                                      .bottom = geometry.safeBottom() - 48 * k,
                                      .bottomPadding = 40 * k});
    textArea.content().emplace<BankQuestionPreview>(app, editor.question(),
                                                    0.95 * quizLabelSize(app.settings));
    addTabs(textArea);
    addBottomRow();
    // Added after the text area because they overlap its lower end: with k = 1 their centres lie
    // 63 above the safe bottom, while the area reaches down to 48 above it.
    addJumpButtons();
}

void BankEditorScreen::addBar()
{
    // The title is left empty here, since `addTitle` draws it together with the pencil.
    addTopBar(app, "", centreX, view());
    backBtn(
        app, [this] { app.goBack(); }, view());
    // A button without a label over the middle of the bar, so that a tap on the title or the
    // pencil opens the title editor.
    addBarButton(app, view(),
                 {.x = centreX, .width = 220, .onRelease = [this] { openTitleEditor(app, view(), editor); }});
    addBarButton(app, view(), {.width = 46, .pressedFill = grey(0.5, 0.5), .onRelease = [this] {
                                   offerBulkMode(app, view());
                               }});
    // The counter is made before the title, which needs the counter's left edge as its limit.
    const auto& counter =
        addBarCounter(app, QString("%1/%2").arg(editor.position()).arg(editor.count()), *this);
    addTitle(counter.left());
}

// A long title moves aside, so that its pencil stays clear of the counter.
void BankEditorScreen::addTitle(double rightLimit)
{
    auto& heading = add<Group>();
    const Text& title = addBarTitle(app, editor.title(), heading).shrinkToFit({.width = 200, .step = 0.3});
    const auto& pencil = heading.add<Image>(
        {.name = "images/edit1.png", .x = title.right() + 14, .y = title.y(), .width = 20, .alpha = 0.5});
    // Moves to the left or not at all. With a limit of 240 and a pencil that ends at 262, the
    // heading goes to -22; with a pencil that ends at 230, the 10 left over give 0.
    heading.setX(std::min(0.0, rightLimit - pencil.right()));
}

void BankEditorScreen::addTabs(ScrollView& textArea)
{
    constexpr double spacing = 316.0 / 7;
    // The fourth of the seven tabs is centred. They lie about 45.1 apart and are about 43.4 wide,
    // which leaves a gap of roughly 1.7.
    double x = centreX - 3 * spacing;
    for (const Tab& tab : tabs) {
        // The fill tells whether the field has any text: grey while empty, the accent colour once
        // written. Drags that begin on a tab are passed on to the text area, so it still scrolls.
        add<Button>({.label = tab.label,
                     .x = x,
                     .y = geometry.barBottom() + 2 * k,
                     .width = 304.0 / 7,
                     .height = 38 * k,
                     .anchor = anchor::top,
                     .fill = editor.field(tab.field).isEmpty() ? grey(0.5, 0.2) : theme.accent(0.3),
                     .pressedFill = theme.accent(0.3),
                     .size = 12,
                     .font = Font::bold,
                     .labelColor = grey(0.5),
                     .onRelease = [this, tab] { openFieldPanel(app, view(), editor, tab.field, tab.label); }})
            .handDragsTo(textArea);
        x += spacing;
    }
}

void BankEditorScreen::addBottomRow()
{
    const auto addButton = [this](const QString& label, int column, double size, Action action) {
        addPillButton(view(), {.label = label,
                               .x = centreX + column * contentWidth / 3,
                               .y = bottomRowY(),
                               .width = 93.7843,
                               .height = 36 * k,
                               .fill = theme.pick(theme.accent(0.85), theme.bar(1.1)),
                               .pressedAlpha = 0.5,
                               .size = size,
                               .onRelease = std::move(action)});
    };
    // Both outer buttons pass false, and the jump buttons above the row make the same calls with
    // true. `show` handles the result of all four.
    addButton("上一題", -1, 15, [this] { show(editor.lastQuestion(false)); });
    addButton("快速編輯", 0, 0.85 * quizLabelSize(app.settings),
              [this] { openQuickEdit(app, view(), editor); });
    addButton("下一題", 1, 15, [this] { show(editor.nextQuestion(false)); });
}

void BankEditorScreen::addJumpButtons()
{
    const auto addButton = [this](double x, Action action) {
        // One image serves both directions: the button left of the centre mirrors it.
        add<Button>({.x = x,
                     .y = bottomRowY() - 40 * k,
                     .width = 48,
                     .height = 33 * k,
                     .fill = grey(0.5, 0.01),
                     .pressedFill = grey(0.5, 0.4),
                     .alpha = 0.8,
                     .onRelease = std::move(action)})
            .add<Image>({.name = theme.pick("images/last1.png", "images/last.png"),
                         .width = 15,
                         .mirrored = x < centreX});
    };
    addButton(28, [this] { show(editor.lastQuestion(true)); });
    addButton(292, [this] { show(editor.nextQuestion(true)); });
}

// Just a move leads to a redraw. The other results leave the question on screen as it is and say
// in an alert why there was no move.
void BankEditorScreen::show(EditorStep step)
{
    switch (step) {
    case EditorStep::moved:
        // Drawn once the step has ended, from the draft or, after a failure, from the files.
        return afterThisStep(app, view(), [this](bool isSaved) {
            if (!isSaved)
                editor.dropUnsaved();
            app.goTo(scene::addQuestion);
        });
    case EditorStep::atFirst:
        return alert2(app, "已經是第一題了");
    case EditorStep::atLimit:
        return alert2(app, "已達題數上限");
    case EditorStep::incomplete:
        return alert2(app, "此題尚未製作完成");
    }
}

} // namespace vellinor
