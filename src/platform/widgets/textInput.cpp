#include "platform/widgets/textInput.h"

#include "platform/display/display.h"
#include "platform/display/text.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace vellinor {
namespace {

QWidget* newEditor(TextInput::Kind kind)
{
    if (kind == TextInput::Kind::box) {
        auto* box = new QPlainTextEdit;
        box->setFrameShape(QFrame::NoFrame);
        return box;
    }
    auto* field = new QLineEdit;
    field->setFrame(false);
    if (kind == TextInput::Kind::number)
        field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return field;
}

// A phone's: a thin handle, without arrows or a track.
constexpr auto scrollBarStyle = R"(
    QScrollBar { width: %1px; background: white }
    QScrollBar::handle { background: #bbb; margin: %2px; border-radius: %2px; min-height: %3px }
    QScrollBar::add-line, QScrollBar::sub-line { height: 0 }
    QScrollBar::add-page, QScrollBar::sub-page { background: none })";

// Qt's own margins and scroll bar would not grow with the screen.
void scaleTrim(QWidget& editor, double pixelsPerUnit)
{
    const int margin = qRound(4 * pixelsPerUnit);
    if (auto* box = qobject_cast<QPlainTextEdit*>(&editor)) {
        const int radius = qRound(1.5 * pixelsPerUnit);
        box->document()->setDocumentMargin(margin);
        box->verticalScrollBar()->setStyleSheet(
            QString(scrollBarStyle).arg(4 * radius).arg(radius).arg(16 * radius));
    } else {
        static_cast<QLineEdit&>(editor).setTextMargins(margin, 0, margin, 0);
    }
}

int cursorPosition(const QWidget& editor)
{
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(&editor))
        return box->textCursor().position();
    return static_cast<const QLineEdit&>(editor).cursorPosition();
}

void placeCursor(QWidget& editor, int position)
{
    if (auto* box = qobject_cast<QPlainTextEdit*>(&editor)) {
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(position);
        box->setTextCursor(cursor);
    } else {
        static_cast<QLineEdit&>(editor).setCursorPosition(position);
    }
}

QPalette blackOnWhite(QPalette palette)
{
    palette.setColor(QPalette::Base, white);
    palette.setColor(QPalette::Text, black);
    return palette;
}

} // namespace

// Follows the keyboard and the input method's composing, for the widget and for the box's viewport.
class TextInput::FocusWatcher : public QObject {
public:
    explicit FocusWatcher(TextInput& input) : input(input)
    {
        input.widget().installEventFilter(this);
        if (auto* box = qobject_cast<QPlainTextEdit*>(&input.widget()))
            box->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            input.setEditing(true);
            break;
        case QEvent::FocusOut:
            input.composing = false;
            lateCommitAt.reset();
            if (!isPassing(static_cast<QFocusEvent*>(event)->reason()))
                input.setEditing(false);
            break;
        case QEvent::InputMethod:
            return placesLateCommit(*watched, static_cast<QInputMethodEvent&>(*event));
        case QEvent::KeyPress:
            lateCommitAt.reset();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            endCompositionInPlace();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A tap in the text while composing: the field would ask the input method to commit, which ibus does
    // twice. A reset commits once with fcitx5 and ibus alike, and the keyboard stays. fcitx5 commits at
    // once, ibus only after the tap has moved the cursor, so its commit is awaited where the text was typed.
    void endCompositionInPlace()
    {
        if (!input.composing)
            return;
        const int composedAt = cursorPosition(input.widget());
        QGuiApplication::inputMethod()->reset();
        if (std::exchange(input.composing, false))
            lateCommitAt = composedAt;
    }

    // Inserts the awaited commit where its text was composed, and leaves the cursor where the tap put it.
    bool placesLateCommit(QObject& editor, QInputMethodEvent& event)
    {
        input.composing = !event.preeditString().isEmpty();
        if (input.composing)
            lateCommitAt.reset();
        if (!lateCommitAt || event.commitString().isEmpty())
            return false;
        const int composedAt = *std::exchange(lateCommitAt, std::nullopt);
        const int tappedAt = cursorPosition(input.widget());
        placeCursor(input.widget(), composedAt);
        editor.event(&event);
        const auto length = int(event.commitString().size());
        placeCursor(input.widget(), tappedAt >= composedAt ? tappedAt + length : tappedAt);
        return true;
    }

    // A look at another window or at the context menu does not end the editing.
    static bool isPassing(Qt::FocusReason reason)
    {
        return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    }

    TextInput& input;
    std::optional<int> lateCommitAt;
};

TextInput::TextInput(Group& parent, const Options& options)
    : NativeObject(parent, newEditor(options.kind), {options.x, options.y}, {options.width, options.height},
                   options.anchor),
      options(options), watcher(std::make_unique<FocusWatcher>(*this))
{
    widget().setFont(fontOf(Font::regular, qMax(1, qRound(options.size * display.pixelsPerUnit().width()))));
    widget().setPalette(blackOnWhite(widget().palette()));
    scaleTrim(widget(), display.pixelsPerUnit().width());
    widget().setFocusPolicy(Qt::ClickFocus);
    setText(options.text);
    connectSignals();
}

TextInput::~TextInput() = default;

void TextInput::connectSignals()
{
    const auto changed = [this] { notify(options.onChange); };
    if (auto* box = qobject_cast<QPlainTextEdit*>(&widget())) {
        QObject::connect(box, &QPlainTextEdit::textChanged, watcher.get(), changed);
    } else if (auto* field = qobject_cast<QLineEdit*>(&widget())) {
        QObject::connect(field, &QLineEdit::textEdited, watcher.get(), changed);
        QObject::connect(field, &QLineEdit::returnPressed, watcher.get(),
                         [this] { notify(options.onSubmit); });
    }
}

QString TextInput::text() const
{
    if (const auto* field = qobject_cast<QLineEdit*>(&widget()))
        return field->text();
    // Not toPlainText(), which would turn no-break spaces into blanks.
    QString raw = static_cast<QPlainTextEdit&>(widget()).document()->toRawText();
    return raw.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
}

void TextInput::setText(const QString& text)
{
    const QSignalBlocker notByTheUser(widget());
    if (auto* box = qobject_cast<QPlainTextEdit*>(&widget())) {
        box->setPlainText(text);
        box->moveCursor(QTextCursor::End);
    } else {
        static_cast<QLineEdit&>(widget()).setText(text);
    }
}

void TextInput::showStart()
{
    if (auto* box = qobject_cast<QPlainTextEdit*>(&widget()))
        box->moveCursor(QTextCursor::Start);
    else
        static_cast<QLineEdit&>(widget()).home(false);
}

void TextInput::focus()
{
    widget().setFocus();
    setEditing(true);
}

void TextInput::setEditing(bool editing)
{
    if (std::exchange(isEditing, editing) != editing)
        notify(editing ? options.onBegin : options.onEnd);
}

// The widget's signals and focus changes come from the event loop, so each is an event of its own.
void TextInput::notify(const Action& handler) const
{
    if (handler && !isRemoved())
        display.scheduler.handleEvent(handler);
}

} // namespace vellinor
