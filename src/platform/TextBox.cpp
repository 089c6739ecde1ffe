/*
 * Wraps a line edit so that a handler set by its owner sees each key press first, in simple key
 * codes, before the edit acts on it.
 */
#include "TextBox.h"

#include <QKeyEvent>

namespace sinuet {

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
}

int keyCodeOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Delete:
        return 46;
    default:
        // Other printable ASCII keys keep their code, such as upper-case letters and digits;
        // anything else becomes 0.
        return qtKey >= 0x20 && qtKey <= 0x7E ? qtKey : 0;
    }
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    // The raw modifier flags go to the handler; when it returns true, the line edit never sees the
    // key.
    if (onKeyDown && onKeyDown(keyCodeOf(event->key()), int(event->modifiers()))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace sinuet
