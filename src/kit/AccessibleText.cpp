/*
 * Gives line edits a screen-reader interface of their own and can hold back their text events.
 * unitStarts splits the shown text into characters, words, sentences or lines, and textUnitAt,
 * textUnitBefore and textUnitAfter pick the unit around an offset. LineEditInterface answers text
 * queries through them, measures character boxes from font advances, and queues every edit to the
 * box's own text. A global update handler drops text, value and caret events of boxes registered
 * by quietWhile while their predicate holds; exposeTextBoxes installs the factory and that handler
 * once.
 */
#include "AccessibleText.h"

#include "kit/MessageBox.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QHash>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <memory>
#include <vector>

namespace sinuet::kit {

namespace {

bool blank(QChar c)
{
    return c.isSpace();
}

bool endsSentence(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?' || c == u'…';
}

// Where each unit of the text starts, in order, with the text's end last: one
// pass over the text.
std::vector<int> unitStarts(const QString &text, QAccessible::TextBoundaryType type)
{
    const int n = int(text.size());
    std::vector<int> starts{0};
    switch (type) {
    case QAccessible::CharBoundary:
        // A low surrogate after a high one starts nothing, so a surrogate pair counts as one
        // character.
        for (int k = 1; k < n; ++k)
            if (!(text[k].isLowSurrogate() && text[k - 1].isHighSurrogate()))
                starts.push_back(k);
        break;
    case QAccessible::WordBoundary: {
        // A word and the blanks after it; blanks before the first word go with it.
        bool seen = n > 0 && !blank(text[0]);
        // A start comes only after a blank and once a word has been seen: "  ab cd" gives starts 0
        // and 5, units "  ab " and "cd".
        for (int k = 1; k < n; ++k) {
            if (!blank(text[k]) && blank(text[k - 1]) && seen)
                starts.push_back(k);
            seen = seen || !blank(text[k]);
        }
        break;
    }
    case QAccessible::SentenceBoundary:
        // A terminator followed by a blank or the end closes a sentence, which takes the blanks
        // after it and one line break: "Hi. Yo\nok" gives starts 0, 4 and 7. A break or terminator
        // at the very end adds no start, so no unit is empty.
        for (int k = 0; k < n; ++k) {
            int end = -1;
            if (text[k] == u'\n') {
                end = k + 1;
            } else if (endsSentence(text[k]) && (k + 1 == n || blank(text[k + 1]))) {
                end = k + 1;
                while (end < n && blank(text[end]) && text[end] != u'\n')
                    ++end;
                if (end < n && text[end] == u'\n')
                    ++end;
            }
            if (end > 0 && end < n && end > starts.back()) {
                starts.push_back(end);
                // Skips what the sentence took, so its blanks start nothing.
                k = end - 1;
            }
        }
        break;
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
        // A break as the last character starts no empty line after it.
        for (int k = 0; k + 1 < n; ++k)
            if (text[k] == u'\n')
                starts.push_back(k + 1);
        break;
    // No boundary: the whole text is one unit.
    case QAccessible::NoBoundary: break;
    }
    starts.push_back(n);
    return starts;
}

} // namespace

TextSpan textUnitAt(const QString &text, int offset, QAccessible::TextBoundaryType type)
{
    const int n = int(text.size());
    // -1 stands for the end of the text.
    if (offset == -1)
        offset = n;
    if (n == 0 || offset < 0 || offset > n)
        return {};
    // At the end there is no character; any other unit is the last one.
    if (type == QAccessible::CharBoundary && offset == n)
        return {n, n};
    if (offset == n)
        offset = n - 1;
    const std::vector<int> starts = unitStarts(text, type);
    // The unit whose start is the last one not after the offset.
    const auto next = std::upper_bound(starts.begin(), starts.end() - 1, offset);
    // Searching without the final end keeps next inside starts; with starts 0, 4, 7, 9 an offset
    // of 5 gives next at 7 and the unit 4 to 7.
    return {*(next - 1), *next};
}

TextSpan textUnitBefore(const QString &text, int offset, QAccessible::TextBoundaryType type)
{
    const TextSpan at = textUnitAt(text, offset, type);
    // Nothing comes before the first unit; for CharBoundary at the end, at is {n, n}, so this
    // gives the last character.
    if (at.start <= 0)
        return {};
    return textUnitAt(text, at.start - 1, type);
}

TextSpan textUnitAfter(const QString &text, int offset, QAccessible::TextBoundaryType type)
{
    const TextSpan at = textUnitAt(text, offset, type);
    // No unit follows one that reaches the end of the text, nor an offset that has no unit.
    if (at.end < 0 || at.end >= int(text.size()))
        return {};
    return textUnitAt(text, at.end, type);
}

namespace {

// A line edit as a screen reader reads it, with the boundaries above.
class LineEditInterface final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    explicit LineEditInterface(QLineEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText)
    {
        // Kept beside the interface, so that the box may outlive it.
        *count_ = int(edit->displayText().size());
        // The lambda holds the shared count, not the interface, so the box keeps it current after
        // the interface is gone; displayText keeps it equal to what shown() returns.
        QObject::connect(edit, &QLineEdit::textChanged, edit,
                         [count = count_, edit] { *count = int(edit->displayText().size()); });
    }

    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        // Editing is offered only while the box is writable.
        if (type == QAccessible::EditableTextInterface && !edit()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        // Setting the value replaces the whole shown text, queued like any other edit.
        replaceText(0, characterCount(), text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !edit()->isReadOnly();
        s.readOnly = edit()->isReadOnly();
        // Any echo mode but Normal is reported as a password edit.
        s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        s.selectableText = true;
        return s;
    }

    // Text.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // Only one selection exists; its end is its start plus the length of the selected text.
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = *startOffset + int(edit()->selectedText().size());
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        const int n = characterCount();
        startOffset = std::clamp(startOffset, 0, n);
        endOffset = std::clamp(endOffset, 0, n);
        // Both offsets are clamped to 0..characterCount() before the box gets a start and a
        // length.
        edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override
    {
        edit()->setCursorPosition(std::clamp(position, 0, characterCount()));
    }
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = shown();
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        // The end is clamped to at least the start, so reversed offsets give an empty string.
        endOffset = std::clamp(endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                             int *endOffset) const override
    {
        return part(textUnitBefore(shown(), offset, type), startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                            int *endOffset) const override
    {
        return part(textUnitAfter(shown(), offset, type), startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                         int *endOffset) const override
    {
        return part(textUnitAt(shown(), offset, type), startOffset, endOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int offset) const override
    {
        // The toolkit asks for a range's extents one offset at a time up to the end
        // asked for, however far past the text: an offset past it is answered
        // before anything else.
        if (offset < 0 || offset > *count_)
            return {};
        // Measured from the text's left edge: the box shows its whole text, short
        // as the program's values are. The advances are kept for the text shown.
        QLineEdit *e = edit();
        const QString all = shown();
        offset = std::min(offset, int(all.size()));
        // The advances are kept while the shown text has the same data and size and the font is
        // unchanged; otherwise each character is measured again, advances_[k] being the width of
        // the first k characters.
        if (all.constData() != measured_.constData() || all.size() != measured_.size() || e->font() != measuredFont_) {
            measured_ = all;
            measuredFont_ = e->font();
            const QFontMetrics metrics(measuredFont_);
            advances_.assign(std::size_t(all.size()) + 1, 0);
            for (qsizetype k = 0; k < all.size(); ++k)
                advances_[std::size_t(k) + 1] = advances_[std::size_t(k)] + metrics.horizontalAdvance(all.at(k));
            height_ = metrics.height();
        }
        const QRect inside = e->contentsRect().marginsRemoved(e->textMargins());
        // With advances 0, 7, 14 for "12", offset 1 gives x = left + 2 + 7 and width 7; the end
        // offset 2 gets width 1.
        const int x = inside.left() + 2 + advances_[std::size_t(offset)];
        const int w = offset < all.size() ? advances_[std::size_t(offset) + 1] - advances_[std::size_t(offset)] : 1;
        // Centred vertically in the box's inner rectangle at the font's height, then mapped to
        // screen coordinates.
        const QRect r(x, inside.center().y() - height_ / 2, w, height_);
        return QRect(e->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = edit()->mapFromGlobal(point);
        if (!edit()->rect().contains(local))
            return -1;
        return edit()->cursorPositionAt(local);
    }
    // Scrolling is done by moving the cursor to the substring's end.
    void scrollToSubstring(int, int endIndex) override { setCursorPosition(endIndex); }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // One run over the whole text, never an empty one.
        const int n = characterCount();
        // Offsets 0 to n, the end included, get the one run; anything else gets -1 and -1.
        if (offset < 0 || offset > n) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = 0;
        *endOffset = n;
        return {};
    }

    // Editing, as typing does, through the box's own text (its change handler
    // runs).
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        // As typing would: not while a message box holds the window, and after the
        // screen reader has its answer (the box's handler may show a message).
        if (edit()->isReadOnly() || messageBoxShowing())
            return;
        // Queued with the box as context and guarded by a QPointer: when it runs, the call is
        // dropped if the box is gone, read-only or held by a message box.
        QPointer<QLineEdit> box = edit();
        QMetaObject::invokeMethod(
            box.data(),
            [box, startOffset, endOffset, text] {
                if (!box || box->isReadOnly() || messageBoxShowing())
                    return;
                // Offsets are clamped to the box's current text, the end at least the start, so a
                // stale or reversed range still makes a valid splice.
                const QString all = box->text();
                const int start = std::clamp(startOffset, 0, int(all.size()));
                const int end = std::clamp(endOffset, start, int(all.size()));
                box->setText(all.left(start) + text + all.mid(end));
            },
            Qt::QueuedConnection);
    }

private:
    QString shown() const { return edit()->displayText(); }
    // Shared with the textChanged connection made in the constructor.
    std::shared_ptr<int> count_ = std::make_shared<int>(0); // the characters shown
    // The text whose characters' advances are kept, and its font.
    mutable QString measured_;
    mutable QFont measuredFont_;
    mutable std::vector<int> advances_;
    mutable int height_ = 0;
    QString part(TextSpan span, int *startOffset, int *endOffset) const
    {
        *startOffset = span.start;
        *endOffset = span.end;
        // A negative start means no unit: the offsets are passed on and the text is empty.
        if (span.start < 0)
            return {};
        return shown().mid(span.start, span.end - span.start);
    }
};

QAccessibleInterface *lineEditInterface(const QString &className, QObject *object)
{
    if (className != QLatin1String("QLineEdit"))
        return nullptr;
    if (auto *edit = qobject_cast<QLineEdit *>(object))
        return new LineEditInterface(edit);
    return nullptr;
}

// The boxes kept quiet, and when.
QHash<const QObject *, std::function<bool()>> &quietBoxes()
{
    // Keyed by address; quietWhile removes an entry when its box is destroyed.
    static QHash<const QObject *, std::function<bool()>> boxes;
    return boxes;
}

// Declared ahead so that handOn can install it again.
void filterUpdate(QAccessibleEvent *event);

// Hands an event on to the desktop's accessibility bus, as the toolkit would
// without a handler of ours.
void handOn(QAccessibleEvent *event)
{
    // With filterUpdate installed the call would come straight back to it, so it is taken out for
    // this one event and put back afterwards.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filterUpdate);
}

void filterUpdate(QAccessibleEvent *event)
{
    // Events it rejects are dropped and reach no screen reader.
    if (toldToScreenReader(*event))
        handOn(event);
}

} // namespace

bool toldToScreenReader(const QAccessibleEvent &event)
{
    // Only text, value and caret events can be held back; every other event passes.
    switch (event.type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::ValueChanged:
    case QAccessible::TextCaretMoved: break;
    default: return true;
    }
    const auto &boxes = quietBoxes();
    const auto found = boxes.constFind(event.object());
    // Held back only when the object is registered with a non-empty predicate that returns true
    // now.
    return found == boxes.constEnd() || !found.value() || !found.value()();
}

void quietWhile(QWidget *box, std::function<bool()> quiet)
{
    if (!box)
        return;
    // Makes sure the filter that reads the registry is installed.
    exposeTextBoxes();
    const bool known = quietBoxes().contains(box);
    // A second call for the same box replaces its predicate.
    quietBoxes().insert(box, std::move(quiet));
    // The destroyed connection is made once per box, so its entry is removed once.
    if (!known)
        QObject::connect(box, &QObject::destroyed, [box] { quietBoxes().remove(box); });
}

void exposeTextBoxes()
{
    // The lambda runs once, so later calls install nothing; installUpdateHandler returns the
    // handler it replaced, and when there was one it is put back.
    static const bool installed = [] {
        QAccessible::installFactory(lineEditInterface);
        // Only where no one (a test) looks at the events already.
        if (const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(filterUpdate))
            QAccessible::installUpdateHandler(before);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace sinuet::kit
