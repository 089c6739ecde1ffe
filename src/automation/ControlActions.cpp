/*
 * Carries out user actions on a window's controls and reports their state, working through Qt's
 * own event delivery so that the controls' handlers run as they would for a real user. Each action
 * casts the control to the kind it needs and refuses it when it is another kind or not usable.
 * Otherwise it sends synthetic mouse or key events, or sets a value directly for text boxes and
 * scroll bars. Failures come back as English sentences that quote the control's object name;
 * describe builds the JSON object that get reports.
 */
#include "ControlActions.h"

#include "kit/Form.h"
#include "kit/ListBox.h"
#include "render/PictureWidget.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace sinuet::actions {
namespace {

// Quotes the object name for error texts: a control named cmdOk gives 'cmdOk'.
QString describeName(QObject *control)
{
    return QStringLiteral("'") + control->objectName() + QStringLiteral("'");
}

// Explains why usable refused a control. Disabled is reported before hidden. Anything else is
// called hidden, including an enabled, visible action whose menu is disabled.
QString notUsable(QObject *control)
{
    if (auto *w = qobject_cast<QWidget *>(control); w && !w->isEnabled())
        return describeName(control) + QStringLiteral(" is disabled");
    if (auto *a = qobject_cast<QAction *>(control); a && !a->isEnabled())
        return describeName(control) + QStringLiteral(" is disabled");
    return describeName(control) + QStringLiteral(" is hidden");
}

// Sends a left-button press and then a release at a point in the target's own coordinates, and
// derives the global position from it. sendEvent delivers synchronously, so the click's handlers
// have finished when this returns.
void sendClick(QWidget *target, QPoint at)
{
    const QPointF local(at);
    const QPointF global = target->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Sends a press and a release of the same key with no modifiers, and both events carry the typed
// text.
void sendKey(QWidget *target, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// The Qt key of a typed character, as its key code reaches KeyDown handlers.
int keyOfChar(QChar c)
{
    // Lower-case letters map to their upper-case code, as Qt's letter keys do: 'a' gives 0x41, the
    // same key as 'A'.
    if (c >= u'a' && c <= u'z')
        return c.toUpper().unicode();
    // Other printable ASCII characters are their own key code. An accented letter, for example,
    // falls through to Key_unknown but still carries its text.
    if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
        return c.unicode();
    if (c == u'\t')
        return Qt::Key_Tab;
    // A carriage return and a line feed both press Return.
    if (c == u'\r' || c == u'\n')
        return Qt::Key_Return;
    return Qt::Key_unknown;
}

} // namespace

// The window itself can be named as well as any descendant at any depth. With several matches,
// findChild returns only one of them.
QObject *find(Form *window, const QString &name)
{
    // An empty name would match any unnamed object.
    if (!window || name.isEmpty())
        return nullptr;
    if (window->objectName() == name)
        return window;
    return window->findChild<QObject *>(name);
}

bool usable(QObject *control)
{
    // Visibility is judged against the control's own window, not the screen, so controls of a
    // window that is not on screen can still be reached. !isHidden also refuses a control hidden
    // explicitly.
    if (auto *w = qobject_cast<QWidget *>(control))
        return w->isEnabled() && w->isVisibleTo(w->window()) && !w->isHidden();
    if (auto *a = qobject_cast<QAction *>(control)) {
        if (!a->isEnabled() || !a->isVisible())
            return false;
        // An action inside a menu is also refused when that menu is disabled. An action with any
        // other parent needs only its own flags.
        auto *menu = qobject_cast<QMenu *>(a->parent());
        return !menu || menu->isEnabled();
    }
    // Anything that is neither a widget nor an action is never usable.
    return false;
}

QString click(QObject *control)
{
    // An action is triggered directly, with no mouse event, because a QAction is not a widget that
    // could receive one.
    if (auto *a = qobject_cast<QAction *>(control)) {
        if (!usable(a))
            return notUsable(a);
        a->trigger();
        return {};
    }
    auto *button = qobject_cast<QAbstractButton *>(control);
    if (!button)
        return describeName(control) + QStringLiteral(" is not a button, option or menu item");
    if (!usable(button))
        return notUsable(button);
    // Option buttons take a click on their round indicator.
    const QPoint at = qobject_cast<QRadioButton *>(button) ? QPoint(8, button->height() / 2) : button->rect().center();
    // An option button is clicked 8 pixels in, at half its height. Other buttons are clicked at
    // their centre: a 100×30 button at (49, 14).
    sendClick(button, at);
    return {};
}

QString setText(QObject *control, const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(control);
    if (!edit)
        return describeName(control) + QStringLiteral(" is not a text box");
    if (!usable(edit))
        return notUsable(edit);
    if (edit->isReadOnly())
        return describeName(control) + QStringLiteral(" is read-only");
    // Replaces the text in one step with no key events, so handlers that react only to key presses
    // do not run; typeText is the path that reaches them.
    edit->setText(text);
    return {};
}

QString typeText(QObject *control, const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(control);
    if (!edit)
        return describeName(control) + QStringLiteral(" is not a text box");
    if (!usable(edit))
        return notUsable(edit);
    if (edit->isReadOnly())
        return describeName(control) + QStringLiteral(" is read-only");
    // Focus and a full selection come first, so the first typed key replaces the old text as a
    // user's would.
    edit->setFocus();
    edit->selectAll();
    // Each character is its own press and release. The loop stops early once a key handler has
    // hidden the edit.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!edit->isVisibleTo(edit->window()))
            break; // a handler hid it
        // A character beyond the BMP is one key: both halves of its surrogate pair.
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        // For a surrogate pair, keyOfChar sees only the high half and gives Key_unknown, while the
        // event's text carries both halves.
        sendKey(edit, keyOfChar(text[i]), text.mid(i, pair ? 2 : 1));
        if (pair)
            ++i;
    }
    return {};
}

QString pressKey(QObject *control, const QString &key)
{
    auto *widget = qobject_cast<QWidget *>(control);
    if (!widget)
        return describeName(control) + QStringLiteral(" takes no keys");
    if (!usable(widget))
        return notUsable(widget);
    // Named keys are matched without regard to case. Enter, Escape and Space also carry their text
    // for handlers that read text; F1, F5 and Right carry none.
    int qtKey = 0;
    QString text;
    if (key.compare(QStringLiteral("Enter"), Qt::CaseInsensitive) == 0) {
        qtKey = Qt::Key_Return;
        text = QStringLiteral("\r");
    } else if (key.compare(QStringLiteral("Escape"), Qt::CaseInsensitive) == 0) {
        qtKey = Qt::Key_Escape;
        text = QString(QChar(27));
    } else if (key.compare(QStringLiteral("F1"), Qt::CaseInsensitive) == 0) {
        qtKey = Qt::Key_F1; // the help key
    } else if (key.compare(QStringLiteral("F5"), Qt::CaseInsensitive) == 0) {
        qtKey = Qt::Key_F5; // the presenter mode
    } else if (key.compare(QStringLiteral("Space"), Qt::CaseInsensitive) == 0) {
        qtKey = Qt::Key_Space;
        text = QStringLiteral(" ");
    } else if (key.compare(QStringLiteral("Right"), Qt::CaseInsensitive) == 0) {
        qtKey = Qt::Key_Right;
    } else {
        // Any other key must be a number from 1 to 0xFFFF. Codes 13, 27 and 8 become Return,
        // Escape and Backspace, and other codes are passed as the Qt key itself. Only printable
        // ASCII carries text, so 65 sends key A with text "A", and 13 sends Return with no text.
        bool ok = false;
        const int code = key.toInt(&ok);
        if (!ok || code <= 0 || code > 0xFFFF)
            return QStringLiteral("unknown key '") + key + QStringLiteral("'");
        qtKey = code == 13 ? int(Qt::Key_Return)
            : code == 27   ? int(Qt::Key_Escape)
            : code == 8    ? int(Qt::Key_Backspace)
                           : code;
        text = (code >= 0x20 && code < 0x7F) ? QString(QChar(code)) : QString();
    }
    // A key to a window goes where a keyboard's would: to the control that has the
    // focus (Enter on a focused button presses that button), the focus left as it is.
    if (widget->isWindow()) {
        QWidget *focused = widget->focusWidget();
        sendKey(focused ? focused : widget, qtKey, text);
        return {};
    }
    // A control that is not a window is given the focus before it receives the key.
    widget->setFocus();
    sendKey(widget, qtKey, text);
    return {};
}

QString selectItem(QObject *control, int index)
{
    auto *list = qobject_cast<QListWidget *>(control);
    if (!list)
        return describeName(control) + QStringLiteral(" is not a list box");
    if (!usable(list))
        return notUsable(list);
    // The index is checked against the list's count, so -1, and the count itself, are refused.
    if (index < 0 || index >= list->count())
        return QStringLiteral("no item ") + QString::number(index) + QStringLiteral(" in ") + describeName(list);
    // Scrolls first so that the item's rectangle lies inside the viewport. Then it clicks the
    // rectangle's centre on the viewport, the widget that takes the list's mouse events.
    list->scrollToItem(list->item(index));
    const QRect r = list->visualItemRect(list->item(index));
    sendClick(list->viewport(), r.center());
    return {};
}

QString scrollTo(QObject *control, int value)
{
    auto *bar = qobject_cast<QScrollBar *>(control);
    if (!bar)
        return describeName(control) + QStringLiteral(" is not a scroll bar");
    if (!usable(bar))
        return notUsable(bar);
    // The value goes straight to the bar, which keeps it within its range; no mouse event is sent.
    bar->setValue(value);
    return {};
}

QString mouse(PictureWidget *picture, Mouse kind, double x, double y)
{
    if (!picture)
        return QStringLiteral("the active window has no picture");
    const PictureCanvas &c = picture->canvas();
    // Logical units become pixels through the canvas's twips per unit divided by 15. With 150
    // twips per unit, x = 2 lands 300 twips, or 20 pixels, in.
    const QPointF local(x * c.xTwipsPerUnit() / 15.0, y * c.yTwipsPerUnit() / 15.0);
    const QEvent::Type type = kind == Mouse::Down ? QEvent::MouseButtonPress
        : kind == Mouse::Up                       ? QEvent::MouseButtonRelease
                                                  : QEvent::MouseMove;
    // Down presses the left button and holds it. Move carries no button but reports the left one
    // held, as in a drag. Up releases the left button and reports none held.
    const Qt::MouseButton button = kind == Mouse::Move ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = kind == Mouse::Up ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, picture->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(picture, &event);
    return {};
}

// Always reports the name. The other fields depend on what kind of object the control is.
QJsonObject describe(QObject *control)
{
    QJsonObject out;
    out[QStringLiteral("name")] = control->objectName();
    // An action reports its caption, visibility and enablement, adds checked only when it is
    // checkable, and nothing else.
    if (auto *a = qobject_cast<QAction *>(control)) {
        out[QStringLiteral("caption")] = a->text();
        out[QStringLiteral("visible")] = a->isVisible();
        out[QStringLiteral("enabled")] = a->isEnabled();
        if (a->isCheckable())
            out[QStringLiteral("checked")] = a->isChecked();
        return out;
    }
    auto *w = qobject_cast<QWidget *>(control);
    // An object that is neither an action nor a widget reports its name alone.
    if (!w)
        return out;
    // Only the first matching kind applies. A line edit gives its text; a button, label, group box
    // or menu gives its caption; and any other window gives its title.
    if (auto *e = qobject_cast<QLineEdit *>(w))
        out[QStringLiteral("text")] = e->text();
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        out[QStringLiteral("caption")] = b->text();
    else if (auto *l = qobject_cast<QLabel *>(w))
        out[QStringLiteral("caption")] = l->text();
    else if (auto *g = qobject_cast<QGroupBox *>(w))
        out[QStringLiteral("caption")] = g->title();
    else if (auto *m = qobject_cast<QMenu *>(w))
        out[QStringLiteral("caption")] = m->title();
    else if (w->isWindow())
        out[QStringLiteral("caption")] = w->windowTitle();
    // A window's size as shown, in device-independent pixels.
    if (w->isWindow()) {
        out[QStringLiteral("width")] = w->width();
        out[QStringLiteral("height")] = w->height();
    }
    // A menu is a popup, open only while in use: it is visible when its title is.
    if (auto *m = qobject_cast<QMenu *>(w))
        out[QStringLiteral("visible")] = m->menuAction()->isVisible();
    else
        out[QStringLiteral("visible")] = w->isWindow() ? w->isVisible() : w->isVisibleTo(w->window());
    // A widget always reports enabled. Visible is judged against its own window, except for a
    // window, which reports whether it is itself shown.
    out[QStringLiteral("enabled")] = w->isEnabled();
    // value means checked for an option button and the position for a scroll bar. A control is
    // only ever one of the two.
    if (auto *r = qobject_cast<QRadioButton *>(w))
        out[QStringLiteral("value")] = r->isChecked();
    if (auto *s = qobject_cast<QScrollBar *>(w))
        out[QStringLiteral("value")] = s->value();
    if (auto *list = qobject_cast<ListBox *>(w))
        out[QStringLiteral("index")] = list->ListIndex();
    if (const QString t = w->toolTip(); !t.isEmpty())
        out[QStringLiteral("tooltip")] = t;
    // What a screen reader says for it.
    if (QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w)) {
        // When Qt gives no accessible interface, neither accessible nor description appears.
        out[QStringLiteral("accessible")] = a->text(QAccessible::Name);
        if (const QString d = a->text(QAccessible::Description); !d.isEmpty())
            out[QStringLiteral("description")] = d;
    }
    return out;
}

} // namespace sinuet::actions
