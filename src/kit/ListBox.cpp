#include "ListBox.h"

#include "core/Keys.h"

#include <QMouseEvent>

namespace sinuet {

ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Items are cut at the right edge, as a list box shows them; no sideways bar.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ListBox::setListIndex(int index)
{
    if (index < 0 || index >= count()) {
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(index);
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    QListWidget::mousePressEvent(event);
    if (onMouseDown) {
        const QPointF p = event->position();
        onMouseDown(int(event->button()), shiftStateOf(event->modifiers()), float(p.x() * 15.0), float(p.y() * 15.0));
    }
}

} // namespace sinuet
