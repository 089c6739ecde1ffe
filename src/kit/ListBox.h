#pragma once

#include <QListWidget>

#include <functional>

namespace sinuet {

// A list box: the selected index (-1 for none) and a MouseDown handler. A mouse
// press selects the item under it first (the list's own behaviour), then runs the
// handler; moving the selection with the keyboard or setting the index from the
// program runs nothing.
//
// The selected item is the list's current item only while the list has the focus:
// a screen reader takes the current item for the focused one, and would announce
// an item of a list the user is not in. Once an item is chosen, one stays chosen.
class ListBox final : public QListWidget {
    Q_OBJECT

public:
    explicit ListBox(QWidget *parent = nullptr);

    int ListIndex() const;
    void setListIndex(int index);

    // Button (1 left, 2 right, 4 middle), shift state, x and y in twips.
    std::function<void(int button, int shift, float x, float y)> onMouseDown;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void followSelection();
    void restoreCurrent();
    // Leaves the selected item selected but not current (the list without the focus).
    void dropCurrent();
    int index_ = -1;        // the selected item; -1 before any
    bool clearing_ = false; // setListIndex(-1) at work
};

} // namespace sinuet
