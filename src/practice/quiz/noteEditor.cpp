/*
 * Edits the note of one question on a panel that slides up to clear the keyboard. The stored note
 * fills the box, and typing brings up the save button. Saving and cancelling both go through
 * comeToRest, which hides the title buttons, lowers the panel and draws the stored state. Whether
 * a write succeeded is known only in the callback of afterThisStep, which puts the text back on a
 * failure. The hidden mark is part of the note text, so hiding the question is a write of the note
 * as well.
 */
#include "practice/quiz/noteEditor.h"

#include "core/run/markChanges.h"
#include "lib/alert.h"
#include "lib/btn.h"
#include "lib/saving.h"

namespace vellinor {
namespace {

constexpr double panelWidth = 302;
constexpr double panelTop = 100.5;
constexpr double paperTop = 127;
constexpr double paperBottom = 273;
// 114, about the middle of the title band between 100.5 and 127.
constexpr double titleY = paperTop - 13;
constexpr double cornerRadius = 9;

} // namespace

NoteEditor::NoteEditor(Group& parent, App& app, QuestionKey key, Handle<NoteIcon> icon)
    : View(parent, app), key(std::move(key)), icon(std::move(icon))
{
    // A tap outside closes the editor only while the save button is not shown, so a stray tap does
    // not lose typed text. The handler reads saveButton when it runs, by which time the
    // constructor has set it.
    addBackdrop(*this, grey(0.05, 0.6), [this] {
        if (!saveButton->isShown())
            remove();
    });
    sliding = &add<Group>();
    addPanel();
    addTextBox();
    saveButton = &addTitleButton("   儲存   ", 275, [this] { save(); });
    cancelButton = &addTitleButton("   取消   ", 45, [this] { cancelEditing(); });
    addHideToggle();
    // Uses hideToggle, so it must follow addHideToggle.
    showStored();

    if (box->text().isEmpty()) {
        box->focus();
        // These come after focus() so that they win should it run beginEditing at once, which
        // raises by 80 and shows the cancel button.
        raiseBy(82);
        cancelButton->setAlpha(0);
    }
}

void NoteEditor::addPanel()
{
    const auto addSheet = [this](double top, double bottom, double radius, const QColor& fill) {
        sliding
            ->add<Rect>({.x = centreX,
                         .y = top,
                         .width = panelWidth,
                         .height = bottom - top,
                         .anchor = anchor::top,
                         .cornerRadius = radius,
                         .fill = fill})
            .swallowTouches();
    };
    // The title band runs on 20 below the top of the paper, so its lower round corners are hidden
    // behind the white sheet.
    addSheet(panelTop, paperTop + 20, cornerRadius, theme.bar());
    addSheet(paperTop, paperBottom, cornerRadius, white);
    // A square strip over the top 10 of the paper. It covers the round corners of 9 there, so that
    // band and paper meet in a straight line.
    addSheet(paperTop, paperTop + 10, 0, white);
    sliding->add<Text>(
        {.text = "筆記本", .x = centreX, .y = titleY, .size = 14, .font = Font::bold, .alpha = 0.95});
}

void NoteEditor::addTextBox()
{
    const auto offerSaving = [this] {
        saveButton->setAlpha(1);
        cancelButton->setAlpha(1);
    };
    const auto previewIcon = [this] {
        // The handle may no longer lead to an icon, so it is tested at each use.
        if (icon)
            icon->showFilled(!box->text().isEmpty());
    };
    box = &sliding->add<TextInput>({.kind = TextInput::Kind::box,
                                    .text = storedNote(),
                                    .x = centreX,
                                    .y = 200,
                                    .width = 298,
                                    .height = 138,
                                    .size = 17,
                                    .onBegin = [this] { beginEditing(); },
                                    .onChange = offerSaving,
                                    .onEnd = previewIcon});
}

Button& NoteEditor::addTitleButton(const QString& label, double x, Action onRelease)
{
    return sliding->add<Button>({.label = label,
                                 .x = x,
                                 .y = titleY,
                                 .width = 72,
                                 .height = 26,
                                 .size = 14,
                                 .font = Font::bold,
                                 .pressedLabelColor = grey(1, 0.5),
                                 .alpha = 0,
                                 .onRelease = std::move(onRelease)});
}

void NoteEditor::addHideToggle()
{
    const QColor fill = theme.pick(theme.accent(), rgb(0.160, 0.229, 0.336));
    hideToggle = &addPillButton(*sliding, {.label = "隱藏本題",
                                           .x = centreX,
                                           .y = paperBottom + 20 * k,
                                           .width = 80,
                                           .height = 26 * k,
                                           .fill = fill,
                                           .pressedFill = brightened(fill, 0.6),
                                           .size = 12,
                                           .font = Font::regular,
                                           .onRelease = [this] { toggleHidden(); }});
}

// Clear of the keyboard, but never under the status bar.
void NoteEditor::raiseBy(double distance)
{
    // The distance counts from the resting place, not from where the panel is now, so 0 brings it
    // back down. With topBgY0 at 40, a call for 80 moves it by 60.5, which puts the panel's top
    // exactly at 40.
    sliding->animate({.y = -std::min(distance, panelTop - geometry.topBgY0), .time = 85ms});
}

void NoteEditor::beginEditing()
{
    raiseBy(80);
    cancelButton->setAlpha(1);
}

// The keyboard goes first, so that an input method commits what it still holds. A note that could not be
// saved stays on offer.
void NoteEditor::save()
{
    display.dropKeyboard();
    const QString typed = box->text();
    saveNote(app.tables, key, typed);
    // The panel comes to rest before the outcome is known, and the callback reverses that on a
    // failure. It holds its own copy of the typed text to put back.
    comeToRest();
    afterThisStep(app, *this, [this, typed](bool isSaved) {
        if (isSaved)
            return;
        box->setText(typed);
        saveButton->setAlpha(1);
        beginEditing();
        showStored();
    });
}

void NoteEditor::cancelEditing()
{
    display.dropKeyboard();
    // Read from the tables, so this returns to the last stored note, whatever was typed since.
    box->setText(storedNote());
    comeToRest();
}

void NoteEditor::comeToRest()
{
    saveButton->setAlpha(0);
    cancelButton->setAlpha(0);
    raiseBy(0);
    showStored();
}

void NoteEditor::toggleHidden()
{
    // Taken from the box, not from the tables: typing not yet saved is written together with the
    // mark.
    const QString before = box->text();
    saveNote(app.tables, key, withHiddenMarkToggled(before));
    box->setText(withHiddenMarkToggled(before));
    showStored();
    afterThisStep(app, *this, [this, before](bool isSaved) {
        if (isSaved)
            return;
        box->setText(before);
        showStored();
    });
}

void NoteEditor::showStored()
{
    hideToggle->label().setAlpha(QuestionMarks(app.tables).isHidden(key) ? 1 : 0.5);
    if (icon)
        icon->checkNotebook();
}

QString NoteEditor::storedNote() const
{
    return QuestionMarks(app.tables).note(key);
}

} // namespace vellinor
