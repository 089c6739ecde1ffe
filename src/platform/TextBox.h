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

    // Edits by typing that Ctrl+Z can undo, at most: the history starts afresh
    // after so many.
    static constexpr int maxUndoEdits = 100;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void boundUndoHistory();
    int editsKept_ = 0;
};

// The shift state as the handlers see it: 1 Shift, 2 Ctrl, 4 Alt, added together.
int shiftStateOf(Qt::KeyboardModifiers modifiers);

// The key code of a key as the handlers see it: 13 for Enter, 27 for Escape,
// the upper-case letter or digit otherwise.
int keyCodeOf(int qtKey);

} // namespace sinuet
