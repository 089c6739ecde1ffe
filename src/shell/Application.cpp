#include "Application.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include "Artwork.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace sinuet {
namespace {

// Fusion marks the button that has the focus with a faint outline. In front of a
// class the button Enter or Space will press must be plain to see: a firm ring in
// the highlight colour.
class FocusMarkStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_PushButtonBevel || !option->state.testFlag(State_HasFocus)
            || !option->state.testFlag(State_Enabled))
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(option->palette.color(QPalette::Active, QPalette::Highlight), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(option->rect).adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
        painter->restore();
    }
};

} // namespace

void setUpApplicationLook()
{
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(new FocusMarkStyle(fusion));
    QApplication::setWindowIcon(programIcon());
    // No display name: the toolkit would append it to every window's title.
    QApplication::setApplicationName(QStringLiteral("Sinuet"));
}

void setUpMemory()
{
#if defined(M_MMAP_THRESHOLD)
    // A fixed threshold: the allocator would otherwise raise it after a large block
    // is freed, and the next pictures would stay in the heap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

} // namespace sinuet
