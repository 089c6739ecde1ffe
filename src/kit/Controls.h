#pragma once

#include "core/Colour.h"
#include "core/Text.h"
#include "render/QtColour.h"

#include <QString>
#include <QStringList>

#include <functional>

class QGroupBox;
class QLabel;
class QObject;
class QPushButton;
class QRadioButton;
class QScreen;
class QWidget;

namespace sinuet {

class BoxedOption;
class ColourButton;
class HScrollBar;
class ListBox;
class TextBox;

// The window kit: every control a window places is made here, named with its
// given name and placed in twips (1/15 of a device-independent pixel) within its
// parent.
namespace kit {

struct Twips {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

int twipsToDip(double twips);
// Places a control at `at`, shown `scale` times its designed size (a window's
// content scale): edges scaled, so neighbours that touch still touch.
void place(QWidget *control, Twips at, double scale = 1.0);
// Places a control of the given size centred on x (twips).
void placeCentred(QWidget *control, double x, int y, int width, int height, double scale = 1.0);

// The windows were designed for a screen of 1024 × 768 pixels: the scale that
// shows that design as large as a screen's available area allows, in
// device-independent pixels (a screen's pixel ratio comes on top).
constexpr int designWidth = 1024;
constexpr int designHeight = 768;
double designScale(const QScreen *screen);
// A read-out: a box the user cannot change, disabled as read-outs are, but in a
// colour that can be read.
void makeReadOut(TextBox *box);

void setBackColour(QWidget *control, Colour colour);
void setForeColour(QWidget *control, Colour colour);
// A back colour with its caption in black or white, whichever reads better on it.
void setBackColourReadable(QWidget *control, Colour colour);
void setPointSize(QWidget *control, double points);
// Narrows a label's font (down to 70 %, or makes it smaller where the font has
// no narrower face) when its caption is wider than the label,
// so a caption designed for a narrower font stays whole.
void fitCaption(QLabel *label);
// The same for every caption of the window (labels on one line, push buttons,
// options) that is wider than its control, at the window's scale and in its
// language.
void fitCaptions(QWidget *window);

// Every control's caption is kept with it for a change of language (see
// Translation.h): the windows give captions as texts, never as strings.

QPushButton *button(QWidget *parent, const QString &name, const Text &caption, Twips at);
ColourButton *colourButton(QWidget *parent, const QString &name, const Text &caption, Colour back, Twips at);
TextBox *textBox(QWidget *parent, const QString &name, const QString &text, Twips at, bool centred = false);
QRadioButton *option(QWidget *parent, const QString &name, const Text &caption, Twips at);
// An option with a box over the blank run of its caption (see BoxedOption).
BoxedOption *boxedOption(QWidget *parent, const QString &name, const Text &caption, Twips at, QWidget *box);
QGroupBox *frame(QWidget *parent, const QString &name, const Text &caption, Twips at);
QLabel *label(QWidget *parent, const QString &name, const Text &caption, Twips at);
ListBox *listBox(QWidget *parent, const QString &name, const QList<Text> &items, Twips at);
HScrollBar *hScrollBar(QWidget *parent, const QString &name, int minimum, int maximum, int value, Twips at);

// Runs the handler on a click of the button (mouse, keyboard or program); for an
// option, with whether it was already selected before the click.
void onClick(QPushButton *button, const QObject *context, std::function<void()> handler);
void onClick(QRadioButton *option, const QObject *context, std::function<void(bool wasSelected)> handler);
// Runs the handler on every real change of the text, nested in whatever set it.
void onChange(TextBox *box, const QObject *context, std::function<void()> handler);

// For the keyboard and screen readers: Tab visits the window's controls in
// reading order (top to bottom, left to right; a frame's controls together, where
// the frame stands), and every box, option and button has an accessible name in
// the window's words: its label or caption (a box within a frame: the frame's
// title and the label).
void arrangeForKeyboard(QWidget *window);
// The names alone, from the captions and labels as they stand; spelled-out names
// (kit::setAccessibleName) win. A read-out's name carries its value.
void nameControls(QWidget *window);
// The same for a window already named once; nothing for one not yet arranged.
void nameControlsAgain(QWidget *window);
// A caption as read aloud: without its access-key marks, spare blanks and a menu
// item's shortcut after a tab.
QString spoken(QString caption);

} // namespace kit
} // namespace sinuet
