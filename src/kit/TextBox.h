#pragma once

#include <QLineEdit>

#include <functional>

namespace sinuet {

// A text box: `Change` is QLineEdit::textChanged (raised only when the text really
// changes, synchronously, nested inside a handler that sets it). `onKeyDown` sees
// each key first (key code, shift state) and returns true when it has used the key.
class TextBox final : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

    std::function<bool(int keyCode, int shift)> onKeyDown;

    // The menu key opens the menu of what holds the box (the picture's), not the
    // box's own editing menu.
    bool keyboardMenuGoesUp = true;

    // Edits by typing that Ctrl+Z can undo, at most: the history starts afresh
    // after so many.
    static constexpr int maxUndoEdits = 100;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // A change of text the program made (a value it corrected or set for the
    // student) is said to a screen reader with the box's name; a few boxes
    // changed in one turn are said together, more (an example loaded) are left to
    // the window to sum up.
    void changedByProgram();
    bool userEditing_ = false;
    QString lastText_;
    void boundUndoHistory();
    int editsKept_ = 0;
};

} // namespace sinuet
