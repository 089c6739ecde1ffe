#include "TextBox.h"

#include "core/Keys.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace sinuet {

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] { boundUndoHistory(); });
}

void TextBox::boundUndoHistory()
{
    // The toolkit keeps every edit typed since the text was last set, each with the
    // text it replaced: hours of typing (or retyping a long text) would hold it all.
    // Setting the same text again starts a fresh history, with no change raised.
    if (++editsKept_ < maxUndoEdits)
        return;
    editsKept_ = 0;
    const int cursor = cursorPosition();
    const QSignalBlocker quiet(this);
    setText(text());
    setCursorPosition(cursor);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (onKeyDown && onKeyDown(keyCodeOf(event->key()), shiftStateOf(event->modifiers()))) {
        event->accept();
        return;
    }
    // Alt with a key is a shortcut: one that matches nothing must not type the
    // key into the box (Alt+2 in a window without a "Mòdul &2" button).
    const Qt::KeyboardModifiers held = event->modifiers();
    if (held.testFlag(Qt::AltModifier) && !held.testFlag(Qt::ControlModifier) && !event->text().isEmpty()
        && event->text().at(0).isPrint()) {
        event->ignore();
        return;
    }
    // Typing over a long selection: the toolkit would record one undo step for
    // every character it removes, and keep the room for them for the life of the
    // box. The selection goes first, quietly, in one step; the key then makes the
    // one change it always made.
    constexpr int longSelection = 256;
    const bool removes = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete
        || (!event->text().isEmpty() && event->text().at(0).isPrint()
            && !(held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)));
    if (removes && !isReadOnly() && selectedText().size() > longSelection) {
        const int start = selectionStart();
        QString rest = text();
        rest.remove(start, selectedText().size());
        {
            const QSignalBlocker quiet(this);
            setText(rest);
            setCursorPosition(start);
        }
        editsKept_ = 0;
        if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
            Q_EMIT textChanged(text()); // the removal was the change
            Q_EMIT textEdited(text());
            event->accept();
            return;
        }
    }
    // Copy with nothing selected has nothing of the box's to copy: it goes on to the
    // window (which copies its picture).
    if (event->matches(QKeySequence::Copy) && !hasSelectedText()) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace sinuet
