/*
 * Keeps each control's translatable texts on the control itself, as dynamic properties with one
 * key per kind of text, and shows them in the language now chosen. Each setter first stores the
 * Text and then shows it, so retranslate can find it again later. Each getter reads the property
 * back. retranslate walks a root and everything within it and, for every key a control carries,
 * shows that text again through the same helpers the setters use.
 */
#include "Translation.h"

#include "kit/Controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace sinuet::kit {

namespace {

// One property per kind of text, so a single control can keep a caption, a tool tip, a title,
// items and an accessible name side by side.
constexpr const char *captionKey = "sinuet_caption";
constexpr const char *toolTipKey = "sinuet_toolTip";
constexpr const char *titleKey = "sinuet_windowTitle";
constexpr const char *itemsKey = "sinuet_items";
constexpr const char *accessibleKey = "sinuet_accessibleName";

// The control's class decides where the caption goes. An object of none of these classes still
// keeps the property but shows nothing.
void showCaption(QObject *control, const QString &text)
{
    if (auto *b = qobject_cast<QAbstractButton *>(control))
        b->setText(text);
    else if (auto *l = qobject_cast<QLabel *>(control))
        l->setText(text);
    else if (auto *g = qobject_cast<QGroupBox *>(control))
        g->setTitle(text);
    else if (auto *m = qobject_cast<QMenu *>(control))
        m->setTitle(text);
    else if (auto *a = qobject_cast<QAction *>(control))
        a->setText(text);
    else if (auto *e = qobject_cast<QLineEdit *>(control))
        e->setText(text); // a read-only box that shows a message
}

// Only widgets and actions have a tool tip to show; any other object just keeps the property.
void showToolTip(QObject *control, const QString &text)
{
    if (auto *w = qobject_cast<QWidget *>(control))
        w->setToolTip(text);
    else if (auto *a = qobject_cast<QAction *>(control))
        a->setToolTip(text);
}

// Rewrites existing items in place by index and appends only those past the list's end. A
// retranslation over the same count therefore keeps the selection and the current item.
void showItems(QObject *control, const QList<Text> &items)
{
    auto *list = qobject_cast<QListWidget *>(control);
    if (!list)
        return;
    // Only the words change: the selection and the current item stay.
    for (qsizetype k = 0; k < items.size(); ++k) {
        if (QListWidgetItem *item = list->item(int(k)))
            item->setText(items[k].shown());
        else
            list->addItem(items[k].shown());
    }
}

// Each key is checked on its own, because a control may carry several texts; the window title and
// accessible name apply only to widgets.
void retranslateOne(QObject *o)
{
    if (const QVariant v = o->property(captionKey); v.isValid())
        showCaption(o, v.value<Text>().shown());
    if (const QVariant v = o->property(toolTipKey); v.isValid())
        showToolTip(o, v.value<Text>().shown());
    if (const QVariant v = o->property(titleKey); v.isValid())
        if (auto *w = qobject_cast<QWidget *>(o))
            w->setWindowTitle(v.value<Text>().shown());
    if (const QVariant v = o->property(itemsKey); v.isValid())
        showItems(o, v.value<QList<Text>>());
    if (const QVariant v = o->property(accessibleKey); v.isValid())
        if (auto *w = qobject_cast<QWidget *>(o))
            w->setAccessibleName(v.value<Text>().shown());
}

} // namespace

// Actions are not widgets, so a menu item's caption skips the renaming of the window's controls.
void setCaption(QObject *control, const Text &caption)
{
    control->setProperty(captionKey, QVariant::fromValue(caption));
    showCaption(control, caption.shown());
    // The screen reader's names follow what the window now shows.
    if (auto *w = qobject_cast<QWidget *>(control))
        nameControlsAgain(w->window());
}

void setToolTip(QObject *control, const Text &tip)
{
    control->setProperty(toolTipKey, QVariant::fromValue(tip));
    showToolTip(control, tip.shown());
}

void setWindowTitle(QWidget *window, const Text &title)
{
    window->setProperty(titleKey, QVariant::fromValue(title));
    window->setWindowTitle(title.shown());
}

void setAccessibleName(QWidget *widget, const Text &name)
{
    widget->setProperty(accessibleKey, QVariant::fromValue(name));
    widget->setAccessibleName(name.shown());
}

// Clearing first makes the list hold exactly the given items; only a later retranslation updates
// them in place.
void setItems(QObject *list, const QList<Text> &items)
{
    list->setProperty(itemsKey, QVariant::fromValue(items));
    if (auto *l = qobject_cast<QListWidget *>(list))
        l->clear();
    showItems(list, items);
}

// A control never given a caption through here has no such property, and the invalid variant
// yields a default Text.
Text captionOf(const QObject *control)
{
    return control->property(captionKey).value<Text>();
}

Text toolTipOf(const QObject *control)
{
    return control->property(toolTipKey).value<Text>();
}

Text windowTitleOf(const QWidget *window)
{
    return window->property(titleKey).value<Text>();
}

Text accessibleNameOf(const QWidget *widget)
{
    return widget->property(accessibleKey).value<Text>();
}

QList<Text> itemsOf(const QObject *list)
{
    return list->property(itemsKey).value<QList<Text>>();
}

void retranslate(QObject *root)
{
    // Showing a text may delete objects within (a label's own text control): each
    // is looked at only while it still stands.
    QList<QPointer<QObject>> all;
    all.append(root);
    // findChildren searches recursively. The whole list is built before any text is shown, so
    // objects created while showing are not visited.
    for (QObject *o : root->findChildren<QObject *>())
        all.append(o);
    for (const QPointer<QObject> &o : all)
        if (o)
            retranslateOne(o);
}

} // namespace sinuet::kit
