/*
 * Opens the panels that change one field, the answer, the whole question or the title of the bank
 * in the editor. Typed text is checked for its length in bytes first, then stored in the editor,
 * and `redrawOnceStored` waits for the step to end before it redraws or drops the change. The
 * handlers keep references to the app, the screen and the editor, so all three must outlive the
 * panels.
 */
#include "catalogue/bankEditorPanels.h"

#include "core/banks/questionText.h"
#include "core/base/text.h"
#include "lib/alert.h"
#include "lib/btn.h"
#include "lib/inputPanel.h"
#include "lib/saving.h"

namespace vellinor {
namespace {

struct AnswerChoice {
    const char* label;
    const char* answer;
};

// The last choice stores "#" in the answer field, where the others store their letter.
constexpr AnswerChoice answerChoices[] = {
    {"(A)", "A"}, {"(B)", "B"}, {"(C)", "C"}, {"(D)", "D"}, {"(送分)", "#"}};

// The panel stays open until the step has stored the change, and the screen is drawn anew with it. After a
// failure the panel still holds what was typed, over the screen as the files hold it.
bool redrawOnceStored(App& app, const Group& screen, BankEditor& editor)
{
    afterThisStep(app, screen, [&app, &editor](bool isSaved) {
        if (isSaved)
            app.goTo(scene::addQuestion);
        else
            editor.dropUnsaved();
    });
    // Whether the change was saved is not known yet at this point, so the panel gets false in
    // either case and goes away with the redraw.
    return false;
}

// Measures with `byteLength`, not with the number of characters in the string. The limit itself
// still passes: at a limit of 300, a length of 300 is accepted, while 301 is refused with a notice
// that ends in 301/300.
bool acceptLength(App& app, const QString& text, int limit)
{
    const qsizetype length = byteLength(text);
    if (length > limit)
        showNotice(app, QString("超過字元上限%1/%2").arg(length).arg(limit), "YES");
    return length <= limit;
}

void openFieldEditor(App& app, Group& screen, BankEditor& editor, BankField field, const QString& label)
{
    const auto store = [&app, &screen, &editor, field](const QString& text) {
        if (!acceptLength(app, text, maxBankFieldBytes))
            return false;
        // Reached after the length check, so a text that is too long leaves the editor's draft as
        // it was.
        editor.storeField(field, text);
        return redrawOnceStored(app, screen, editor);
    };
    screen.add<TextPanel>({.title = "請輸入" + label, .text = editor.field(field), .onConfirm = store});
}

void addAnswerButton(Group& chooser, const QString& label, double y, Action onRelease)
{
    chooser.add<Button>({.label = label,
                         .x = centreX,
                         .y = y,
                         .width = 120,
                         .height = 30 * chooser.k,
                         .cornerRadius = 5,
                         .fill = grey(0.85),
                         .pressedFill = grey(0.6),
                         .size = 12,
                         .labelColor = grey(0.2),
                         .onRelease = std::move(onRelease)});
}

void openAnswerChooser(App& app, Group& screen, BankEditor& editor)
{
    const double k = screen.k;
    const double top = app.geometry.barBottom();
    auto& chooser = screen.add<Group>();
    addBackdrop(chooser, grey(0, 0.95), [&chooser] { chooser.remove(); });
    // The rectangle swallows touches, so that a tap between two answers does not reach the
    // backdrop and close the chooser.
    chooser
        .add<Rect>({.x = centreX,
                    .y = top + 133 * k,
                    .width = 220,
                    .height = 260 * k,
                    .cornerRadius = 5,
                    .fill = grey(0.2)})
        .swallowTouches();
    chooser.add<Text>(
        {.text = "請輸入答案", .x = centreX, .y = top + 20 * k, .size = 14, .font = Font::bold});

    // The five buttons lie 44 k apart: with k = 1 their centres are 59, 103, 147, 191 and 235
    // below the bar. A further choice would need a taller rectangle.
    double y = top + 59 * k;
    for (const AnswerChoice& choice : answerChoices) {
        addAnswerButton(chooser, choice.label, y, [&app, &screen, &editor, choice] {
            editor.storeField(BankField::answer, choice.answer);
            // The result is of no use here, since a button has no panel to keep open. The chooser
            // stays until the redraw replaces the screen, and after a failure until the backdrop
            // is tapped.
            redrawOnceStored(app, screen, editor);
        });
        y += 44 * k;
    }
}

} // namespace

void openFieldPanel(App& app, Group& screen, BankEditor& editor, BankField field, const QString& label)
{
    if (field == BankField::answer)
        openAnswerChooser(app, screen, editor);
    else
        openFieldEditor(app, screen, editor, field, label);
}

void openQuickEdit(App& app, Group& screen, BankEditor& editor)
{
    // The box holds the whole question as one text, written by `questionText` and handed back to
    // `storeQuestionText`, under a limit of its own. The two have to agree on the format.
    const auto store = [&app, &screen, &editor](const QString& text) {
        if (!acceptLength(app, text, maxQuickEditBytes))
            return false;
        editor.storeQuestionText(text);
        return redrawOnceStored(app, screen, editor);
    };
    const auto& panel = screen.add<TextPanel>({.title = "請輸入題目",
                                               .text = questionText(editor.question()),
                                               .backdrop = grey(0.1),
                                               .onConfirm = store});
    panel.box().showStart();
    // An icon button on the line of the panel's title, which leads from here to the bulk mode. It
    // asks first, and text typed in this panel is not stored on the way.
    panel.content()
        .add<Button>({.x = 290,
                      .y = panel.title().bounds().center().y(),
                      .width = 30,
                      .height = 30 * screen.k,
                      .onRelease = [&app, &screen] { offerBulkMode(app, screen); }})
        .add<Image>({.name = "images/computer.png", .width = 22});
}

void openTitleEditor(App& app, Group& screen, BankEditor& editor)
{
    // A title that is too long brings an alert, and an empty one is refused without a word, so a
    // title cannot be cleared here. In both cases the prompt stays open and the editor is not
    // touched.
    const auto store = [&app, &screen, &editor](const QString& title) {
        if (byteLength(title) > maxBankTitleBytes) {
            alert2(app, "超過字數上限");
            return false;
        }
        if (title.isEmpty())
            return false;
        editor.storeTitle(title);
        return redrawOnceStored(app, screen, editor);
    };
    screen.add<InputPanel>({.prompt = "請輸入新名稱", .onSubmit = store});
}

void offerBulkMode(App& app, const Group& screen)
{
    askNatively(app, "提示", "是否進入大量編輯模式 ?", screen, [&app] { app.goTo(scene::addQuestionFast); });
}

} // namespace vellinor
