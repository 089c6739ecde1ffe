#pragma once

#include "core/Text.h"

#include <QList>

class QObject;
class QWidget;

namespace sinuet::kit {

// The texts a window shows are kept with the controls that show them, in Catalan,
// so that a change of language shows every one of them again in the new language,
// whatever the window's state has made of them ("Continua", Module 1's units).

// A control's caption: a button's, option's or label's text, a frame's or a
// menu's title, a menu item's text, the message a read-only box shows. Shown now and at every change of language.
void setCaption(QObject *control, const Text &caption);
void setToolTip(QObject *control, const Text &tip);
void setWindowTitle(QWidget *window, const Text &title);
void setAccessibleName(QWidget *widget, const Text &name);
// A list's items, in order.
void setItems(QObject *list, const QList<Text> &items);

// The texts a control or window was given (empty when it was given none through
// here).
Text captionOf(const QObject *control);
Text toolTipOf(const QObject *control);
Text windowTitleOf(const QWidget *window);
// The name a screen reader says for the control when the program spells it out
// (what the screen abbreviates or splits, a group with no title).
Text accessibleNameOf(const QWidget *widget);
QList<Text> itemsOf(const QObject *list);

// Shows every kept text of `root` and of everything within it in the language
// now chosen. The windows call it when the language changes.
void retranslate(QObject *root);

} // namespace sinuet::kit
