#include "TextBox.h"

#include "core/Keys.h"
#include "kit/Announcer.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalBlocker>

#include <utility>

namespace sinuet {

namespace {

// Sets a flag for the length of a scope.
class Flag {
public:
    explicit Flag(bool &flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~Flag() { flag_ = before_; }
    Flag(const Flag &) = delete;
    Flag &operator=(const Flag &) = delete;

private:
    bool &flag_;
    bool before_;
};

// The boxes the program changed in this turn, in order.
std::vector<QPointer<TextBox>> &changedBoxes()
{
    static std::vector<QPointer<TextBox>> boxes;
    return boxes;
}

constexpr std::size_t mostBoxesSaid = 3;

// Both texts read as the same number (with a point or a comma, a leading point
// or blanks).
bool sameNumber(const QString &a, const QString &b)
{
    const auto read = [](QString text, bool *ok) {
        text = text.trimmed().replace(u',', u'.');
        if (text.startsWith(u'.') || text.startsWith(QStringLiteral("-.")))
            text.insert(text.indexOf(u'.'), u'0');
        return text.toDouble(ok);
    };
    bool okA = false;
    bool okB = false;
    const double x = read(a, &okA);
    const double y = read(b, &okB);
    return okA && okB && x == y;
}

} // namespace

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] { boundUndoHistory(); });
    connect(this, &QLineEdit::textChanged, this, [this](const QString &now) {
        const QString before = std::exchange(lastText_, now);
        // The same number written again another way (" .5" for "0.5") is no
        // change to tell. A read-out (the time, ten times a second) tells none.
        if (!userEditing_ && !isReadOnly() && !sameNumber(before, now))
            changedByProgram();
    });
}

void TextBox::changedByProgram()
{
    if (isReadOnly() || !isVisible() || !isEnabled())
        return;
    auto &boxes = changedBoxes();
    if (std::find(boxes.begin(), boxes.end(), this) == boxes.end())
        boxes.push_back(this);
    // One text a window for the turn, made when it is said, from the boxes of its
    // window (those of a window gone meanwhile are dropped).
    QPointer<QWidget> window = this->window();
    kit::announce(
        this,
        [window] {
            std::vector<QPointer<TextBox>> changed;
            changed.swap(changedBoxes());
            std::erase_if(changed, [&](const QPointer<TextBox> &box) { return !box || box->window() != window; });
            if (changed.size() > mostBoxesSaid)
                return QString();
            QStringList said;
            for (TextBox *box : changed) {
                QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(box);
                const QString name = spoken ? spoken->text(QAccessible::Name) : QString();
                said << (name.isEmpty() ? box->text() : name + QStringLiteral(": ") + box->text());
            }
            return said.join(QStringLiteral(". "));
        },
        QStringLiteral("valors"));
}

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    const Flag editing(userEditing_);
    QLineEdit::inputMethodEvent(event);
}

void TextBox::dropEvent(QDropEvent *event)
{
    const Flag editing(userEditing_);
    QLineEdit::dropEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu key asks for the picture's menu, as everywhere in the window; the
    // box's own editing stays on its keys (Ctrl+Z, Ctrl+C, …) and the right button.
    if (event->reason() == QContextMenuEvent::Keyboard && keyboardMenuGoesUp) {
        event->ignore();
        return;
    }
    const Flag editing(userEditing_);
    QLineEdit::contextMenuEvent(event);
}

void TextBox::boundUndoHistory()
{
    // The toolkit keeps every edit typed since the text was last set, each with the
    // text it replaced: hours of typing (or retyping a long text) would hold it all.
    // Setting the same text again starts a fresh history, with no change raised.
    if (++editsKept_ < maxUndoEdits)
        return;
    editsKept_ = 0;
    const int cursor = cursorPosition();
    const QSignalBlocker quiet(this);
    setText(text());
    setCursorPosition(cursor);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    const Flag editing(userEditing_);
    if (onKeyDown && onKeyDown(keyCodeOf(event->key()), shiftStateOf(event->modifiers()))) {
        event->accept();
        return;
    }
    // Alt with a key is a shortcut: one that matches nothing must not type the
    // key into the box (Alt+2 in a window without a "Mòdul &2" button).
    const Qt::KeyboardModifiers held = event->modifiers();
    if (held.testFlag(Qt::AltModifier) && !held.testFlag(Qt::ControlModifier) && !event->text().isEmpty()
        && event->text().at(0).isPrint()) {
        event->ignore();
        return;
    }
    // Typing over a long selection: the toolkit would record one undo step for
    // every character it removes, and keep the room for them for the life of the
    // box. The selection goes first, quietly, in one step; the key then makes the
    // one change it always made.
    constexpr int longSelection = 256;
    const bool removes = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete
        || (!event->text().isEmpty() && event->text().at(0).isPrint()
            && !(held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)));
    if (removes && !isReadOnly() && selectedText().size() > longSelection) {
        const int start = selectionStart();
        QString rest = text();
        rest.remove(start, selectedText().size());
        {
            const QSignalBlocker quiet(this);
            setText(rest);
            setCursorPosition(start);
        }
        editsKept_ = 0;
        if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
            Q_EMIT textChanged(text()); // the removal was the change
            Q_EMIT textEdited(text());
            event->accept();
            return;
        }
    }
    // Copy with nothing selected has nothing of the box's to copy: it goes on to the
    // window (which copies its picture).
    if (event->matches(QKeySequence::Copy) && !hasSelectedText()) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace sinuet
