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

} // namespace sinuet
