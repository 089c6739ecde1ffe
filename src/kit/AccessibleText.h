#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

class QAccessibleEvent;
class QWidget;

namespace sinuet::kit {

// A part of a text as a screen reader asks for it: [start, end), both -1 where
// there is none.
struct TextSpan {
    int start = -1;
    int end = -1;
    bool operator==(const TextSpan &) const = default;
};

// The character, word (with the blanks after it), sentence, line or paragraph at
// `offset` of `text` (-1: its end), found in one pass whatever the offset: the
// toolkit of this version loops for ever on a word asked for at the end of a text.
// A word is a run of characters other than blanks ("318.2", "−21.1"), so that a
// number is read whole. Past either end: none.
TextSpan textUnitAt(const QString &text, int offset, QAccessible::TextBoundaryType type);
// The unit before the one at `offset`, and the one after it; none at the ends.
TextSpan textUnitBefore(const QString &text, int offset, QAccessible::TextBoundaryType type);
TextSpan textUnitAfter(const QString &text, int offset, QAccessible::TextBoundaryType type);

// Every text box of the program (the program's own and the toolkit's dialogs')
// answers a screen reader with the interface above: text, words and lines at any
// offset at once, one run of attributes over the whole text (the toolkit gives
// empty runs, and a screen reader then drops a number's last figure). Idempotent;
// before the first box is shown.
void exposeTextBoxes();

// While `quiet` says so, the box's changes of text are not told to a screen
// reader (the time read-out while the wave runs: ten a second). Its text is read
// as ever on the focus and when asked for.
void quietWhile(QWidget *box, std::function<bool()> quiet);
// Whether a screen reader is told of `event` (false for a quiet box's change).
bool toldToScreenReader(const QAccessibleEvent &event);

} // namespace sinuet::kit
