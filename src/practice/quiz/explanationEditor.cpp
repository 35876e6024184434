/*
 * Lets the explanation of one question be edited, stored in the tables and uploaded. The panel
 * opens on a draft; its confirm button leads to save, which writes to the tables and closes the
 * editor only when the step reports success. The tool buttons give way to a palette whose symbols
 * are added to the text. Uploading is separate: it sends the explanations file as loaded from the
 * tables, so text that is only in the box is not part of it.
 */
#include "practice/quiz/explanationEditor.h"

#include "core/banks/bankSharing.h"
#include "core/questions/setBuilder.h"
#include "core/questions/writtenExplanations.h"
#include "lib/alert.h"
#include "lib/saving.h"
#include "lib/webService.h"

namespace vellinor {
namespace {

constexpr int paletteColumns = 16;
// UTF-32, so that each element is one whole character. 𝝅 and 🔗 take two units each in a QString,
// and a walk over its units would split them.
constexpr std::u32string_view palette = U"⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻⁼⁽⁾ⁿ"
                                        U"₀₁₂₃₄₅₆₇₈₉₊₋₌₍₎→"
                                        U"⇒≈≠≤≥±×÷…°▲△𝝅⓪①②"
                                        U"③④⑤⑥⑦⑧⑨˙*ƒ：√A∠𝐱∵"
                                        U"∴•🔗";

// A file that does not load must not go up as an empty one, which would replace the copy on the service.
void uploadExplanations(App& app)
{
    const auto report = [&app](UploadOutcome outcome) {
        // Any outcome but `stored` gives the failure notice, the refusal below included.
        showNotice(app, outcome == UploadOutcome::stored ? "上傳成功。" : uploadFailedNotice);
    };
    const QJsonValue written = app.tables.load(desktopExplanationsFile);
    if (!written.isObject())
        return report(UploadOutcome::refused);
    noteUploadStart(app.settings, app.platform.clock.secondsSinceEpoch());
    uploadFile(app, "/apps/quiz/uploadQuiz.php", desktopExplanationsFile, jsonBytes(written), report);
}

void confirmUpload(App& app)
{
    app.platform.dialogs.showAlert({.title = "上傳解析",
                                    .message = "是否要上傳?",
                                    .buttons = {"No", "Yes"},
                                    .onButton = [&app](int index) {
                                        // The buttons count from 0, so 1 is "Yes".
                                        if (index == 1)
                                            uploadExplanations(app);
                                    }});
}

} // namespace

ExplanationEditor::ExplanationEditor(Group& parent, App& app, QuestionRecord& question, Action onClosed)
    : View(parent, app), question(question), onClosed(std::move(onClosed))
{
    const ExplanationDraft draft = explanationDraft(app.tables, question);
    panel = &add<TextPanel>({.title = "提示",
                             .prompt = "請輸入解析",
                             .text = draft.text,
                             .textSize = 10,
                             .backdrop = grey(0, 0.5),
                             .confirmLabel = "OK",
                             .onConfirm = [this](const QString& text) { return save(text); },
                             .onCancel = [this] { close(); }});
    panel->confirmButton().setAlpha(draft.canBeSaved ? 1 : 0);
    addTools();
}

void ExplanationEditor::addTools()
{
    auto& tools = panel->content().add<Group>();
    addPanelButton(tools, "符號", {centreX, 190 * k}, {60, 36 * k}, [this, &tools] {
        tools.remove();
        showPalette();
    });
    addPanelButton(tools, "上傳", {centreX, 260 * k}, {60, 36 * k}, [this] { confirmUpload(app); });
}

void ExplanationEditor::showPalette()
{
    for (int index = 0; const char32_t character : palette) {
        const QString symbol = QString::fromUcs4(&character, 1);
        // The quotient by 16 is the row and the remainder the column: index 17 lands in row 1,
        // column 1, centred on x 37 and y 200 * k + 20.
        const auto [row, column] = std::div(index++, paletteColumns);
        const QPointF centre(18 + 19 * column, 200 * k + 20 * row);
        addPanelButton(panel->content(), symbol, centre, {18, 18 * k}, [this, symbol] { useSymbol(symbol); })
            .label()
            .setFontSize(14);
    }
}

void ExplanationEditor::useSymbol(const QString& symbol)
{
    TextInput& box = panel->box();
    // Two entries do not insert themselves: the link sign opens a page, and A adds a template of
    // four choices. The rest go to the end of the text, wherever the cursor stands.
    if (symbol == "🔗")
        app.platform.system.openUrl(app.edition.symbols);
    else
        box.setText(box.text() + (symbol == "A" ? "(A)\n(B)\n(C)\n(D)" : symbol));
}

// The editor stays, holding the text, until the step has stored it.
bool ExplanationEditor::save(const QString& text)
{
    saveExplanation(app.tables, question, text);
    afterThisStep(app, *this, [this, text](bool isSaved) {
        if (!isSaved)
            return;
        // The record in the running set takes the text before close, because onClosed displays the
        // question again.
        takeExplanation(question, text);
        close();
    });
    return false;
}

void ExplanationEditor::close()
{
    remove();
    onClosed();
}

} // namespace vellinor
