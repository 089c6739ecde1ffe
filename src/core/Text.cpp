/*
 * Holds user-readable texts as values: a translation context with its Catalan source, or a
 * verbatim string, plus arguments filled only when the text is read. Each arg() returns a copy
 * with one argument more. shown() and source() both pass the base string through fill(), which
 * translates text arguments only for shown().
 */
#include "Text.h"

#include <QCoreApplication>

namespace sinuet {

Text Text::verbatim(const QString &text)
{
    Text t;
    t.verbatim_ = text;
    return t;
}

Text Text::arg(const QString &value) const
{
    Text t = *this;
    t.args_.append({value, nullptr, nullptr});
    return t;
}

Text Text::arg(const Text &value) const
{
    Text t = *this;
    // A filled text becomes a verbatim argument: its own arguments are already in.
    if (value.context_ && value.args_.isEmpty())
        t.args_.append({QString(), value.context_, value.source_});
    else
        t.args_.append({value.shown(), nullptr, nullptr});
    return t;
}

QString Text::fill(QString text, bool translated) const
{
    // Each QString::arg fills the lowest-numbered marker left, so arguments go to %1, %2… in the
    // order they were added.
    for (const Argument &a : args_) {
        if (!a.context)
            text = text.arg(a.verbatim);
        else
            text =
                text.arg(translated ? QCoreApplication::translate(a.context, a.source) : QString::fromUtf8(a.source));
    }
    return text;
}

QString Text::shown() const
{
    if (!context_)
        return fill(verbatim_, true);
    if (!source_ || !*source_)
        return fill(QString(), true);
    return fill(QCoreApplication::translate(context_, source_), true);
}

QString Text::source() const
{
    if (!context_)
        return fill(verbatim_, false);
    return fill(QString::fromUtf8(source_ ? source_ : ""), false);
}

bool Text::isEmpty() const
{
    return context_ ? (!source_ || !*source_) : verbatim_.isEmpty();
}

bool operator==(const Text &a, const Text &b)
{
    // Arguments are compared only through the filled Catalan form, and contexts by their
    // characters, not their addresses.
    return a.source() == b.source() && (a.context_ == nullptr) == (b.context_ == nullptr)
        && (!a.context_ || qstrcmp(a.context_, b.context_) == 0);
}

QString shownLines(std::initializer_list<Text> lines, bool eachEnded)
{
    QStringList shown;
    for (const Text &line : lines)
        shown << line.shown();
    QString out = shown.join(QChar(u'\r'));
    // An empty list gives an empty string even when lines are to be ended; "a" and "b" with
    // eachEnded give "a\rb\r".
    if (eachEnded && !shown.isEmpty())
        out += QChar(u'\r');
    return out;
}

QString echoed(const QString &words, qsizetype longest)
{
    QString out = words.size() > longest ? words.left(longest) : words;
    // A pair split by the cut is no character.
    if (out.size() < words.size() && out.back().isHighSurrogate())
        out.chop(1);
    for (QChar &c : out)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator || c.isNonCharacter())
            c = u'?';
    // The ellipsis is added only after a cut, so the result may be one character longer than
    // longest.
    if (out.size() < words.size())
        out += QChar(0x2026);
    return out;
}

} // namespace sinuet
