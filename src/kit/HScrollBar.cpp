#include "HScrollBar.h"

namespace sinuet {

HScrollBar::HScrollBar(int minimum, int maximum, int value, QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
{
    setRange(minimum, maximum);
    setValue(value);
    setPageStep(1);
    // The keys move the value as they point: → and ↑ raise it. (The toolkit's
    // scroll bars turn them round, as for scrolling a page.)
    setInvertedControls(false);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (onChange)
            onChange();
    });
}

} // namespace sinuet
