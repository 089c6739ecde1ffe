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

#include <algorithm>
#include <cmath>

namespace sinuet {
namespace {

// Fusion marks the control that has the focus with a faint outline, and the
// default button with a tint of the same colour: in front of a class, or to a user
// with low vision, the control that Enter or Space will act on must be plain to
// see. A firm dark ring with a light one inside it reads on any button, the
// default one included, and grows with the window's scale (its fonts').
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
        const double k = scaleOf(widget);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(Qt::NoBrush);
        const double dark = 2.0 * k;
        const QRectF outer = QRectF(option->rect).adjusted(dark / 2, dark / 2, -dark / 2, -dark / 2);
        painter->setPen(QPen(QColor(0x10, 0x10, 0x10), dark));
        painter->drawRoundedRect(outer, 2 * k, 2 * k);
        const double light = std::max(1.0, k);
        painter->setPen(QPen(Qt::white, light));
        painter->drawRoundedRect(
            outer.adjusted((dark + light) / 2, (dark + light) / 2, -(dark + light) / 2, -(dark + light) / 2), k, k);
        painter->restore();
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // An option's, a check box's or a list item's focus: a solid dark frame.
        if (element != PE_FrameFocusRect) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const double k = scaleOf(widget);
        const double w = std::max(1.0, 1.5 * k);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(QColor(0x10, 0x10, 0x10), w));
        painter->drawRect(QRectF(option->rect).adjusted(w / 2, w / 2, -w / 2, -w / 2));
        painter->restore();
    }

    // The style's own sizes grow with the control's font, as the window's scale
    // makes it: option and check indicators, scroll bars, frames, menu margins.
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int own = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
        case PM_DefaultFrameWidth:
        case PM_MenuPanelWidth:
        case PM_MenuHMargin:
        case PM_MenuVMargin:
        case PM_MenuBarItemSpacing:
        case PM_MenuBarHMargin:
        case PM_MenuBarVMargin:
        case PM_SmallIconSize:
        case PM_ButtonIconSize:
        case PM_ToolBarIconSize:
        case PM_ListViewIconSize:
        case PM_MenuButtonIndicator:
        case PM_HeaderMargin:
        case PM_FocusFrameHMargin:
        case PM_FocusFrameVMargin:
        case PM_LayoutLeftMargin:
        case PM_LayoutTopMargin:
        case PM_LayoutRightMargin:
        case PM_LayoutBottomMargin:
        case PM_LayoutHorizontalSpacing:
        case PM_LayoutVerticalSpacing:
        case PM_MessageBoxIconSize: return int(std::lround(own * scaleOf(widget)));
        default: return own;
        }
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // Alt alone does not take the keyboard to the menu bar: with a screen
        // reader the Alt of an Alt+letter can arrive alone, and the next Enter
        // then opens a menu. F10 goes to the menu bar instead (kit's Form).
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    // The window's scale as its fonts show it: a control's font against the
    // program's.
    static double scaleOf(const QWidget *widget)
    {
        const double base = QApplication::font().pointSizeF();
        const double own = widget ? widget->font().pointSizeF() : base;
        return base > 0 && own > 0 ? std::max(1.0, own / base) : 1.0;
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
