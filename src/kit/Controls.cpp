#include "Controls.h"

#include "kit/BoxedOption.h"
#include "kit/ColourButton.h"
#include "kit/HScrollBar.h"
#include "kit/ListBox.h"
#include "kit/TextBox.h"
#include "kit/Translation.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace sinuet::kit {

int twipsToDip(double twips)
{
    return int(std::lround(twips / 15.0));
}

void place(QWidget *control, Twips at, double scale)
{
    if (scale == 1.0) {
        control->setGeometry(twipsToDip(at.x), twipsToDip(at.y), twipsToDip(at.width), twipsToDip(at.height));
        return;
    }
    const auto edge = [scale](int twips) { return int(std::lround(twips / 15.0 * scale)); };
    control->setGeometry(
        QRect(QPoint(edge(at.x), edge(at.y)), QPoint(edge(at.x + at.width) - 1, edge(at.y + at.height) - 1)));
}

void placeCentred(QWidget *control, double x, int y, int width, int height, double scale)
{
    place(control, {int(std::lround(x)) - width / 2, y, width, height}, scale);
}

double designScale(const QScreen *screen)
{
    if (!screen)
        return 1.0;
    const QRect area = screen->availableGeometry();
    const double s = std::min(double(area.width()) / designWidth, double(area.height()) / designHeight);
    return s > 0 ? s : 1.0;
}

void makeReadOut(TextBox *box)
{
    box->setEnabled(false);
    // Its name says its value: the screen reader cannot reach it otherwise.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { nameControlsAgain(box->window()); });
    QPalette pal = box->palette();
    pal.setColor(QPalette::Disabled, QPalette::Text, pal.color(QPalette::Active, QPalette::Text));
    box->setPalette(pal);
}

void setBackColour(QWidget *control, Colour colour)
{
    QPalette pal = control->palette();
    pal.setColor(QPalette::Window, toQColor(colour));
    pal.setColor(QPalette::Base, toQColor(colour));
    pal.setColor(QPalette::Button, toQColor(colour));
    control->setPalette(pal);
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
    setForeColour(control, luminance < 110 ? colours::White : colours::Black);
}

void setPointSize(QWidget *control, double points)
{
    QFont f = control->font();
    f.setPointSizeF(points);
    control->setFont(f);
}

namespace {

// Narrows the control's font (down to 70 %) when `text` is wider than `room`.
// Measured at full width: a caption shown again in another language may need less
// narrowing, or none.
void narrowToFit(QWidget *control, const QString &text, int margin)
{
    QFont narrower = control->font();
    narrower.setStretch(QFont::AnyStretch);
    control->setFont(narrower);
    const int room = control->contentsRect().width() - margin;
    const int needed = control->fontMetrics().horizontalAdvance(text);
    if (room <= 0 || needed <= room)
        return;
    narrower.setStretch(std::max(70, room * 100 / needed));
    control->setFont(narrower);
}

// A caption as drawn: without its access-key marks.
QString drawn(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

} // namespace

void fitCaptions(QWidget *window)
{
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (w->isWindow() || captionOf(w).isEmpty())
            continue;
        if (auto *l = qobject_cast<QLabel *>(w)) {
            if (!l->wordWrap())
                fitCaption(l);
        } else if (qobject_cast<QPushButton *>(w) && !qobject_cast<ColourButton *>(w)) {
            // The style's frame and padding on both sides.
            narrowToFit(w, drawn(static_cast<QPushButton *>(w)->text()), 2 * (w->fontMetrics().height() / 2 + 2));
        } else if (auto *o = qobject_cast<QRadioButton *>(w); o && !qobject_cast<BoxedOption *>(w)) {
            const int indicator = o->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, o)
                + o->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, o);
            narrowToFit(w, drawn(o->text()), indicator + 2);
        }
    }
}

void fitCaption(QLabel *label)
{
    QFont narrower = label->font();
    narrower.setStretch(QFont::AnyStretch);
    label->setFont(narrower);
    const int room = label->contentsRect().width() - 1;
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    if (room <= 0 || needed <= room)
        return;
    narrower.setStretch(std::max(70, room * 100 / needed));
    label->setFont(narrower);
    // A font without narrower faces keeps its width: a smaller size then, down to
    // seven tenths.
    const qreal size = narrower.pointSizeF();
    for (qreal k = 0.95; size > 0 && k >= 0.7 && label->fontMetrics().horizontalAdvance(label->text()) > room;
         k -= 0.05) {
        narrower.setPointSizeF(size * k);
        label->setFont(narrower);
    }
}

QPushButton *button(QWidget *parent, const QString &name, const Text &caption, Twips at)
{
    auto *b = new QPushButton(parent);
    setCaption(b, caption);
    b->setObjectName(name);
    // Enter presses the window's default button, not whichever button has focus
    // by chance (the window handles Enter on a focused button itself).
    b->setAutoDefault(false);
    place(b, at);
    return b;
}

ColourButton *colourButton(QWidget *parent, const QString &name, const Text &caption, Colour back, Twips at)
{
    auto *b = new ColourButton(QString(), parent);
    setCaption(b, caption);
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

QRadioButton *option(QWidget *parent, const QString &name, const Text &caption, Twips at)
{
    auto *o = new QRadioButton(parent);
    setCaption(o, caption);
    o->setObjectName(name);
    place(o, at);
    return o;
}

BoxedOption *boxedOption(QWidget *parent, const QString &name, const Text &caption, Twips at, QWidget *box)
{
    auto *o = new BoxedOption(QString(), parent);
    setCaption(o, caption);
    o->setObjectName(name);
    o->setInlineBox(box);
    place(o, at);
    // The box stands over the option.
    if (box)
        box->raise();
    return o;
}

QGroupBox *frame(QWidget *parent, const QString &name, const Text &caption, Twips at)
{
    auto *f = new QGroupBox(parent);
    setCaption(f, caption);
    f->setObjectName(name);
    // A frame hides the picture behind it, as a solid control does, and its caption
    // stands in its top border, leaving the room inside to its controls.
    f->setAutoFillBackground(true);
    f->setStyleSheet(QStringLiteral(
        "QGroupBox { background-color: palette(window); border: 1px solid palette(mid); border-radius: 2px;"
        " margin-top: 0.6em; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
    place(f, at);
    return f;
}

QLabel *label(QWidget *parent, const QString &name, const Text &caption, Twips at)
{
    auto *l = new QLabel(parent);
    setCaption(l, caption);
    l->setObjectName(name);
    place(l, at);
    return l;
}

ListBox *listBox(QWidget *parent, const QString &name, const QList<Text> &items, Twips at)
{
    auto *l = new ListBox(parent);
    l->setObjectName(name);
    setItems(l, items);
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

void onClick(QPushButton *button, const QObject *context, std::function<void()> handler)
{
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
    QObject::connect(box, &QLineEdit::textChanged, context, [handler = std::move(handler)] { handler(); });
}

namespace {

// A stable sort of a few widgets: ties keep their order, by their index. (Not
// std::stable_sort, whose temporary buffer clang warns of with Debian 12's C++
// library.)
template <class Less>
void stableSort(QList<QWidget *> &widgets, Less less)
{
    std::vector<std::pair<QWidget *, qsizetype>> indexed;
    indexed.reserve(std::size_t(widgets.size()));
    for (qsizetype k = 0; k < widgets.size(); ++k)
        indexed.emplace_back(widgets[k], k);
    std::sort(indexed.begin(), indexed.end(), [&](const auto &a, const auto &b) {
        if (less(a.first, b.first))
            return true;
        if (less(b.first, a.first))
            return false;
        return a.second < b.second;
    });
    for (qsizetype k = 0; k < widgets.size(); ++k)
        widgets[k] = indexed[std::size_t(k)].first;
}

constexpr const char *namedKey = "sinuet_named";

bool takesTab(const QWidget *w)
{
    return (w->focusPolicy() & Qt::TabFocus) && !w->isWindow();
}

// A control Tab stops at as a whole: its parts (a list's viewport) stay with it.
bool isControl(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QAbstractSlider *>(w);
}

// Whether a widget holds controls Tab visits (a frame, a row of controls).
bool holdsTabStops(const QWidget *w)
{
    const QList<QWidget *> all = w->findChildren<QWidget *>();
    return std::any_of(all.begin(), all.end(), [](const QWidget *c) { return takesTab(c); });
}

// The children of `parent` that Tab stops at or that hold such, in reading order:
// rows top to bottom (items whose tops lie within half a height of the row's
// first), each row left to right; a holder's own stops where it stands.
QList<QWidget *> readingOrder(QWidget *parent)
{
    QList<QWidget *> items;
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow())
            continue;
        if ((takesTab(w) && isControl(w)) || (!isControl(w) && holdsTabStops(w)) || takesTab(w))
            items << w;
    }
    stableSort(items, [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
    QList<QWidget *> flat;
    for (qsizetype k = 0; k < items.size();) {
        const int top = items[k]->y();
        const int reach = std::max(1, items[k]->height() / 2);
        qsizetype end = k + 1;
        while (end < items.size() && items[end]->y() < top + reach)
            ++end;
        QList<QWidget *> row = items.mid(k, end - k);
        stableSort(row, [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
        for (QWidget *w : row) {
            if (isControl(w) || !holdsTabStops(w))
                flat << w;
            else
                flat << readingOrder(w);
        }
        k = end;
    }
    return flat;
}

// The words that name a control (a box, a scroll bar, a list): an option it stands
// within (a box over an option's caption); else the nearest label or option on its
// left on the same row (the row's name) and the nearest label standing over it (the
// column's name, over a column of boxes), both when there are both ("Ona nº 1:
// Amplitud"); else its name without the type prefix.
QString labelFor(QWidget *control, QWidget *window)
{
    const QRect r(control->mapTo(window, QPoint(0, 0)), control->size());
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    constexpr int farLeft = 400; // beyond this on the left, another control's label
    constexpr int farAbove = 300;
    QString left;
    QString above;
    int leftDistance = std::numeric_limits<int>::max();
    int aboveDistance = std::numeric_limits<int>::max();
    for (QWidget *w : all) {
        auto *label = qobject_cast<QLabel *>(w);
        auto *option = qobject_cast<QRadioButton *>(w);
        // Hidden ones too: a frame's controls may be shown later (Module 2's waves).
        if ((!label && !option) || w->isWindow())
            continue;
        const Text spelled = accessibleNameOf(w);
        const QString text = spelled.isEmpty() ? spoken(label ? label->text() : option->text()) : spelled.shown();
        if (text.isEmpty())
            continue;
        const QRect c(w->mapTo(window, QPoint(0, 0)), w->size());
        if (option && c.intersects(r) && c.left() <= r.center().x() && r.center().x() <= c.right())
            return text; // a box standing over the option's caption
        const int overlap = std::min(r.right(), c.right()) - std::max(r.left(), c.left());
        // On the same row: the label's middle within the control's height.
        if (c.right() <= r.left() + 2 && c.center().y() >= r.top() && c.center().y() <= r.bottom()
            && r.left() - c.right() < std::min(farLeft, leftDistance)) {
            leftDistance = r.left() - c.right();
            left = text;
        } else if (label && c.bottom() <= r.top() + 2 && overlap * 2 >= std::min(r.width(), c.width())
                   && r.top() - c.bottom() < std::min(farAbove, aboveDistance)) {
            aboveDistance = r.top() - c.bottom();
            above = text;
        }
    }
    if (!left.isEmpty() && !above.isEmpty())
        return left + QStringLiteral(": ") + above;
    if (!left.isEmpty())
        return left;
    if (!above.isEmpty())
        return above;
    QString name = control->objectName();
    for (const char *prefix : {"txt", "lst", "hsb", "scr"})
        if (name.startsWith(QLatin1String(prefix)))
            return name.mid(3);
    return name;
}

} // namespace

QString spoken(QString caption)
{
    // A menu item's key after its tab is its shortcut, said apart.
    if (const qsizetype tab = caption.indexOf(u'\t'); tab >= 0)
        caption.truncate(tab);
    return drawn(caption).simplified();
}

void arrangeForKeyboard(QWidget *window)
{
    const QList<QWidget *> order = readingOrder(window);
    for (qsizetype k = 0; k + 1 < order.size(); ++k)
        QWidget::setTabOrder(order[k], order[k + 1]);
    nameControls(window);
}

void nameControlsAgain(QWidget *window)
{
    if (window && window->property(namedKey).toBool())
        nameControls(window);
}

void nameControls(QWidget *window)
{
    window->setProperty(namedKey, true);
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    // A caption that several buttons or options share (each polariser's
    // "Inclinat") is told apart by its frame's title.
    const auto buttonName = [](QAbstractButton *b) {
        const Text spelled = accessibleNameOf(b);
        return spelled.isEmpty() ? spoken(b->text()) : spelled.shown();
    };
    QHash<QString, int> captions;
    for (QWidget *w : all)
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            ++captions[buttonName(b)];
    const auto frameTitle = [window](QWidget *w) {
        for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (auto *g = qobject_cast<QGroupBox *>(p))
                return spoken(g->title());
        return QString();
    };
    QList<std::pair<QWidget *, QString>> named;
    QSet<QWidget *> byLabel; // named after a label: those may share a name
    const auto isBox = [](QWidget *w) {
        return qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSlider *>(w)
            || qobject_cast<QAbstractItemView *>(w);
    };
    for (QWidget *w : all) {
        QString name;
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            name = buttonName(b);
            if (captions.value(name) > 1 && !frameTitle(w).isEmpty())
                name = frameTitle(w) + QStringLiteral(": ") + name;
        } else if (const Text spelled = accessibleNameOf(w); !spelled.isEmpty()) {
            name = spelled.shown();
            if (isBox(w) && !frameTitle(w).isEmpty())
                name = frameTitle(w) + QStringLiteral(": ") + name;
        } else if (isBox(w)) {
            name = labelFor(w, window);
            byLabel.insert(w);
            // A box within a frame: the frame's title first, what the box belongs to.
            if (!name.isEmpty() && !frameTitle(w).isEmpty())
                name = frameTitle(w) + QStringLiteral(": ") + name;
        }
        if (!name.isEmpty())
            named.append({w, name});
    }
    // Boxes of one kind that would share a name (read-outs side by side under one
    // label) are told apart by their place, in reading order. A box and a scroll
    // bar under one label keep it: a screen reader says which is which.
    const auto kind = [](QWidget *w) {
        return qobject_cast<QLineEdit *>(w) ? 0 : qobject_cast<QAbstractSlider *>(w) ? 1 : 2;
    };
    QHash<std::pair<int, QString>, QList<QWidget *>> byName;
    for (const auto &[w, name] : named)
        if (byLabel.contains(w))
            byName[{kind(w), name}] << w;
    QHash<QWidget *, QString> final;
    for (const auto &[w, name] : named)
        final[w] = name;
    for (auto it = byName.begin(); it != byName.end(); ++it) {
        QList<QWidget *> &same = it.value();
        if (same.size() < 2)
            continue;
        stableSort(same, [window](QWidget *a, QWidget *b) {
            const QPoint pa = a->mapTo(window, QPoint());
            const QPoint pb = b->mapTo(window, QPoint());
            return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
        });
        for (qsizetype k = 0; k < same.size(); ++k)
            final[same[k]] = it.key().second + QStringLiteral(" (") + QString::number(k + 1) + u')';
    }
    for (auto it = final.cbegin(); it != final.cend(); ++it) {
        QString name = it.value();
        // A read-out the user cannot reach (disabled, as the window gives it) says
        // its value in its name.
        if (auto *e = qobject_cast<QLineEdit *>(it.key()); e && !e->isEnabled() && !e->text().isEmpty())
            name += QStringLiteral(": ") + e->text().trimmed();
        // Set only when it changes: a screen reader hears of every change.
        if (it.key()->accessibleName() != name)
            it.key()->setAccessibleName(name);
    }
}

} // namespace sinuet::kit
