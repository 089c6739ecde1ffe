#include "ListBox.h"

#include "core/Keys.h"

#include <QMouseEvent>

namespace sinuet {

ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Items are cut at the right edge, as a list box shows them; no sideways bar.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            index_ = row;
    });
}

int ListBox::ListIndex() const
{
    return currentRow() >= 0 ? currentRow() : index_;
}

void ListBox::setListIndex(int index)
{
    if (index < 0 || index >= count()) {
        index_ = -1;
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    index_ = index;
    if (hasFocus()) {
        setCurrentRow(index);
        return;
    }
    // Selected, not current: see focusOutEvent.
    selectionModel()->select(model()->index(index, 0), QItemSelectionModel::ClearAndSelect);
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void ListBox::restoreCurrent()
{
    // The keys go on from the selected item, not from the first.
    if (index_ >= 0 && index_ < count() && currentRow() < 0)
        selectionModel()->setCurrentIndex(model()->index(index_, 0), QItemSelectionModel::NoUpdate);
}

void ListBox::focusInEvent(QFocusEvent *event)
{
    restoreCurrent();
    QListWidget::focusInEvent(event);
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    restoreCurrent();
    QListWidget::keyPressEvent(event);
}

void ListBox::focusOutEvent(QFocusEvent *event)
{
    QListWidget::focusOutEvent(event);
    // A list the user has left holds no focused item for a screen reader.
    // (A popup menu takes the focus only for a while: the item stays current.)
    if (event->reason() != Qt::PopupFocusReason && currentRow() >= 0) {
        index_ = currentRow();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    QListWidget::mousePressEvent(event);
    // A press that left the focus elsewhere (a window not yet active) selects only.
    if (!hasFocus() && currentRow() >= 0) {
        index_ = currentRow();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    if (onMouseDown) {
        const QPointF p = event->position();
        onMouseDown(int(event->button()), shiftStateOf(event->modifiers()), float(p.x() * 15.0), float(p.y() * 15.0));
    }
}

} // namespace sinuet
