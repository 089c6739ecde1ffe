#include "BoxedOption.h"

#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace sinuet {

BoxedOption::BoxedOption(const QString &caption, QWidget *parent) : QRadioButton(caption, parent)
{
}

void BoxedOption::paintEvent(QPaintEvent *event)
{
    static const QRegularExpression blankRun(QStringLiteral(" {2,}"));
    const QRegularExpressionMatch run = blankRun.match(text());
    if (!box_ || !run.hasMatch()) {
        QRadioButton::paintEvent(event);
        return;
    }
    const QString head = text().left(run.capturedStart());
    const QString tail = text().mid(run.capturedEnd());

    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = head;
    const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    const QRect boxHere(mapFromParent(box_->geometry().topLeft()), box_->size());
    const int room = boxHere.left() - contents.left() - 2;
    const int needed = option.fontMetrics.horizontalAdvance(head);
    if (needed > room && room > 0) {
        QFont narrower = font();
        narrower.setStretch(std::max(60, room * 100 / needed));
        painter.setFont(narrower);
        option.fontMetrics = QFontMetrics(narrower);
    }
    painter.drawControl(QStyle::CE_RadioButton, option);
    painter.setFont(font());
    const QRect after(boxHere.right() + 3, 0, width() - boxHere.right() - 3, height());
    painter.drawItemText(after, Qt::AlignLeft | Qt::AlignVCenter, option.palette, isEnabled(), tail,
                         QPalette::WindowText);
}

} // namespace sinuet
