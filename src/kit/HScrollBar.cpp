#include "HScrollBar.h"

namespace sinuet {

HScrollBar::HScrollBar(int minimum, int maximum, int value, QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
{
    setRange(minimum, maximum);
    setValue(value);
    setPageStep(1);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (onChange)
            onChange();
    });
}

} // namespace sinuet
