#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace sinuet {

// A text the user reads. It is written in Catalan, the program's own language,
// and shown in the language the user chose: it keeps its translation context and
// its Catalan source, so that whatever shows it can show it again when the
// language changes. A verbatim text (a number, a unit, a name) reads the same in
// every language.
class Text {
public:
    Text() = default;
    // `source` is a UTF-8 string literal (it is never copied).
    Text(const char *context, const char *source) : context_(context), source_(source) {}
    static Text verbatim(const QString &text);

    // Fills the next %1, %2… when shown, as QString::arg does.
    Text arg(const QString &value) const;
    Text arg(const Text &value) const;
    Text arg(long long value) const { return arg(QString::number(value)); }

    // In the language now chosen (the Catalan source when it has no translation).
    QString shown() const;
    // In Catalan.
    QString source() const;
    bool isEmpty() const;
    // The translation context and the Catalan text as written, arguments unfilled;
    // null for a verbatim text.
    const char *context() const { return context_; }
    const char *written() const { return source_; }

    friend bool operator==(const Text &a, const Text &b);

private:
    QString fill(QString text, bool translated) const;

    const char *context_ = nullptr; // null for a verbatim text
    const char *source_ = nullptr;
    QString verbatim_;
    // Each argument either verbatim or a text of its own, translated when shown.
    struct Argument {
        QString verbatim;
        const char *context = nullptr;
        const char *source = nullptr;
    };
    QList<Argument> args_;
};

// A text with its context spelled out, for texts outside a class that declares
// its texts (namespace-level constants, the information texts).
inline Text translatable(const char *context, const char *source)
{
    return {context, source};
}

// Lines joined by a carriage return (after the last one too when `eachEnded`),
// each in the language now chosen: the information texts, as a message box shows
// them.
QString shownLines(std::initializer_list<Text> lines, bool eachEnded = false);

// Words from outside (a command line's, a path) as a message repeats them: each
// control character (a new line, a terminal's escape) shown as "?", and cut to
// `longest` characters with "…".
QString echoed(const QString &words, qsizetype longest = 200);

} // namespace sinuet

Q_DECLARE_METATYPE(sinuet::Text)

// Declares `tr(source)` for the texts a class writes, in the given context. The
// translation tools read every `tr("…")` in the class's members (see translations/).
#define SINUET_TEXTS(context)                                                                                          \
    static ::sinuet::Text tr(const char *source)                                                                       \
    {                                                                                                                  \
        return {#context, source};                                                                                     \
    }
