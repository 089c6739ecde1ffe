#pragma once

#include <QFont>

class QWidget;

namespace sinuet::kit {

// The scale a widget is shown at: the content scale of the window it belongs to
// (a menu's, a dialog's or a tooltip's owner, found up its parents), else the
// design's scale for its screen (see designScale); never below 1, as the
// windows' texts never shrink below the desktop's.
double scaleOf(const QWidget *widget);

// The program's font at a widget's scale.
QFont scaledFont(const QWidget *widget);

// Menus, dialogs (the toolkit's message boxes and file dialogs among them) and
// tooltips take their owner's scale as they open, as the windows' own controls
// do: their font, and with it the style's metrics (see the application's style).
// Installed once, by the first window.
void scaleWhatOpens();

} // namespace sinuet::kit
