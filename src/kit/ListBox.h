#pragma once

#include <QListWidget>

#include <functional>

namespace sinuet {

// A list box: the selected index (-1 for none) and a MouseDown handler. A mouse
// press selects the item under it first (the list's own behaviour), then runs the
// handler; moving the selection with the keyboard or setting the index from the
// program runs nothing.
class ListBox final : public QListWidget {
    Q_OBJECT

public:
    explicit ListBox(QWidget *parent = nullptr);

    int ListIndex() const { return currentRow(); }
    void setListIndex(int index);

    // Button (1 left, 2 right, 4 middle), shift state, x and y in twips.
    std::function<void(int button, int shift, float x, float y)> onMouseDown;

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

} // namespace sinuet
