/*
 * Builds the program's standard controls on a parent widget, each given an object name and placed
 * from a rectangle in twips, turned into device-independent pixels at 15 twips a pixel. Colour and
 * font helpers change a control's palette or font in place. The picture helper sizes a
 * PictureWidget to the form's designed client area and makes it the form's central widget. The
 * onClick and onChange helpers connect a control's signal to a handler with a context object as
 * receiver, so a connection lasts only as long as that object.
 */
#include "Controls.h"

#include "BoxedOption.h"
#include "ColourButton.h"
#include "Form.h"
#include "PictureWidget.h"
#include "HScrollBar.h"
#include "ListBox.h"
#include "TextBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <memory>

namespace sinuet::kit {

// Rounds to the nearest pixel, halves away from zero: 1440 twips give 96, and 337.5 twips (22.5)
// give 23.
int twipsToDip(double twips)
{
    return int(std::lround(twips / 15.0));
}

void place(QWidget *control, Twips at)
{
    control->setGeometry(twipsToDip(at.x), twipsToDip(at.y), twipsToDip(at.width), twipsToDip(at.height));
}

void setBackColour(QWidget *control, Colour colour)
{
    // Window, Base and Button are all set, so labels, text boxes and buttons alike take the
    // colour.
    QPalette pal = control->palette();
    pal.setColor(QPalette::Window, toQColor(colour));
    pal.setColor(QPalette::Base, toQColor(colour));
    pal.setColor(QPalette::Button, toQColor(colour));
    control->setPalette(pal);
    // Without auto-fill a plain widget leaves its background unpainted and the palette colour
    // never shows.
    control->setAutoFillBackground(true);
}

void setForeColour(QWidget *control, Colour colour)
{
    QPalette pal = control->palette();
    pal.setColor(QPalette::WindowText, toQColor(colour));
    pal.setColor(QPalette::Text, toQColor(colour));
    pal.setColor(QPalette::ButtonText, toQColor(colour));
    control->setPalette(pal);
}

void setBackColourReadable(QWidget *control, Colour colour)
{
    setBackColour(control, colour);
    // Relative luminance (ITU-R BT.709 weights) against the middle of the range.
    const double luminance = 0.2126 * redOf(colour) + 0.7152 * greenOf(colour) + 0.0722 * blueOf(colour);
    // Dark backgrounds get white text and the rest black: a pure blue of 255 gives about 18 and
    // white text, a pure green of 255 about 182 and black text.
    setForeColour(control, luminance < 110 ? colours::White : colours::Black);
}

void setPointSize(QWidget *control, double points)
{
    QFont f = control->font();
    f.setPointSizeF(points);
    control->setFont(f);
}

void fitCaption(QLabel *label)
{
    // One pixel is kept spare. A room of zero or less means the label has no width yet, and it is
    // left alone.
    const int room = label->contentsRect().width() - 1;
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    if (room <= 0 || needed <= room)
        return;
    QFont narrower = label->font();
    // Narrows the font's stretch in proportion, but never below 70 percent: with room 79 and
    // needed 100 the stretch becomes 79; with needed 200 it stops at 70 and the text can still
    // overflow. It only ever narrows, never widens back.
    narrower.setStretch(std::max(70, room * 100 / needed));
    label->setFont(narrower);
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, Twips at)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Enter presses the window's default button, not whichever button has focus
    // by chance (the window handles Enter on a focused button itself).
    b->setAutoDefault(false);
    place(b, at);
    return b;
}

ColourButton *colourButton(QWidget *parent, const QString &name, const QString &caption, Colour back, Twips at)
{
    auto *b = new ColourButton(caption, parent);
    b->setObjectName(name);
    b->setBackColour(back);
    place(b, at);
    return b;
}

TextBox *textBox(QWidget *parent, const QString &name, const QString &text, Twips at, bool centred)
{
    auto *t = new TextBox(parent);
    t->setObjectName(name);
    t->setText(text);
    if (centred)
        t->setAlignment(Qt::AlignCenter);
    place(t, at);
    return t;
}

QRadioButton *option(QWidget *parent, const QString &name, const QString &caption, Twips at)
{
    auto *o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    place(o, at);
    return o;
}

BoxedOption *boxedOption(QWidget *parent, const QString &name, const QString &caption, Twips at, QWidget *box)
{
    auto *o = new BoxedOption(caption, parent);
    o->setObjectName(name);
    o->setInlineBox(box);
    place(o, at);
    // The box stands over the option.
    if (box)
        box->raise();
    return o;
}

QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption, Twips at)
{
    auto *f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    // A frame hides the picture behind it, as a solid control does, and its caption
    // stands in its top border, leaving the room inside to its controls.
    f->setAutoFillBackground(true);
    f->setStyleSheet(QStringLiteral("QGroupBox { background-color: palette(window); border: 1px solid palette(mid); border-radius: 2px;"
                                    " margin-top: 0.6em; }"
                                    "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
    place(f, at);
    return f;
}

QLabel *label(QWidget *parent, const QString &name, const QString &caption, Twips at)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(name);
    place(l, at);
    return l;
}

ListBox *listBox(QWidget *parent, const QString &name, const QStringList &items, Twips at)
{
    auto *l = new ListBox(parent);
    l->setObjectName(name);
    l->addItems(items);
    place(l, at);
    return l;
}

HScrollBar *hScrollBar(QWidget *parent, const QString &name, int minimum, int maximum, int value, Twips at)
{
    auto *s = new HScrollBar(minimum, maximum, value, parent);
    s->setObjectName(name);
    place(s, at);
    return s;
}

PictureWidget *picture(Form *window, double xTwipsPerUnit, Colour back, bool followsSize)
{
    const QSize dip(twipsToDip(window->clientTwips().width()), twipsToDip(window->clientTwips().height()));
    // The vertical scale starts at 1 twip per unit; only the horizontal one comes from the caller.
    auto *p = new PictureWidget(dip, xTwipsPerUnit, 1.0, window);
    p->setObjectName(QStringLiteral("picture"));
    p->setFollowsSize(followsSize);
    p->canvas().setForeColor(colours::Black);
    p->canvas().setBackColor(back);
    // The window takes ownership of the picture as its central widget.
    window->setCentralWidget(p);
    return p;
}

void onClick(QPushButton *button, const QObject *context, std::function<void()> handler)
{
    // The handler is moved into the lambda, and the clicked signal's checked argument is dropped.
    QObject::connect(button, &QPushButton::clicked, context, [handler = std::move(handler)] { handler(); });
}

void onClick(QRadioButton *option, const QObject *context, std::function<void(bool wasSelected)> handler)
{
    // Every click (mouse, Space, the arrow keys, click()) is pressed first; the
    // state then is the one before the click.
    auto wasSelected = std::make_shared<bool>(option->isChecked());
    QObject::connect(option, &QRadioButton::pressed, context,
                     [option, wasSelected] { *wasSelected = option->isChecked(); });
    QObject::connect(option, &QRadioButton::clicked, context,
                     [wasSelected, handler = std::move(handler)] { handler(*wasSelected); });
}

void onChange(TextBox *box, const QObject *context, std::function<void()> handler)
{
    // Fires for text set in code as well as for typing, so setting a box's text from a handler
    // runs its own change handler too.
    QObject::connect(box, &QLineEdit::textChanged, context, [handler = std::move(handler)] { handler(); });
}

} // namespace sinuet::kit
