#include "ListBox.h"

#include "core/Keys.h"

#include <QMouseEvent>

namespace sinuet {

ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Items are cut at the right edge, as a list box shows them; no sideways bar.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { followSelection(); });
}

void ListBox::followSelection()
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (!rows.isEmpty()) {
        index_ = rows.first().row();
        // Said as the list takes the focus, before any item is: the one chosen.
        if (const QListWidgetItem *chosen = item(index_))
            setAccessibleDescription(chosen->text());
        // The keys go on from the chosen item (one chosen by a screen reader too).
        if (hasFocus() && currentRow() != index_)
            selectionModel()->setCurrentIndex(rows.first(), QItemSelectionModel::NoUpdate);
        return;
    }
    // A single choice keeps its item: Ctrl with a click or the space bar takes
    // nothing away.
    if (!clearing_ && index_ >= 0 && index_ < count())
        selectionModel()->select(model()->index(index_, 0), QItemSelectionModel::Select);
}

int ListBox::ListIndex() const
{
    return index_;
}

void ListBox::setListIndex(int index)
{
    if (index < 0 || index >= count()) {
        clearing_ = true;
        clearSelection();
        dropCurrent();
        clearing_ = false;
        index_ = -1;
        return;
    }
    selectionModel()->select(model()->index(index, 0), QItemSelectionModel::ClearAndSelect);
    if (!hasFocus())
        dropCurrent();
}

void ListBox::dropCurrent()
{
    if (currentRow() >= 0)
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    QListWidget::mousePressEvent(event);
    // A press that left the focus elsewhere (a window not yet active) selects only.
    if (!hasFocus())
        dropCurrent();
    if (onMouseDown) {
        const QPointF p = event->position();
        onMouseDown(int(event->button()), shiftStateOf(event->modifiers()), float(p.x() * 15.0), float(p.y() * 15.0));
    }
}

void ListBox::restoreCurrent()
{
    // The keys go on from the selected item, not from the first.
    if (index_ >= 0 && index_ < count() && currentRow() != index_)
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
    if (event->reason() != Qt::PopupFocusReason)
        dropCurrent();
}

} // namespace sinuet
