#include "QuietMessages.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace sinuet {
namespace {

QtMessageHandler previousHandler = nullptr;
bool quiet = false;
bool holding = false;
QByteArray startFailure;
struct Held {
    QtMsgType type;
    QString message;
};
QList<Held> held;

void pass(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The toolkit repeats what it was given (a style's name from the command
    // line): a terminal's escape or any other control character in it is shown
    // as "?".
    QString shown = message;
    for (QChar &c : shown)
        if ((c.category() == QChar::Other_Control && c != u'\n' && c != u'\t') || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator || c.category() == QChar::Other_Format)
            c = u'?';
    if (previousHandler)
        previousHandler(type, context, shown);
}

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (quiet
        && (message.startsWith(QStringLiteral("This plugin does not support"))
            || message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR"))))
        return;
    if (holding) {
        if (type == QtFatalMsg) {
            // The toolkit would abort: the program says why in its own words and
            // ends as its manual page says.
            std::fputs(startFailure.constData(), stderr);
            std::fflush(stderr);
            std::_Exit(2);
        }
        if (held.size() < 100)
            held.append({type, message});
        return;
    }
    pass(type, context, message);
}

void install()
{
    static const bool installed = [] {
        previousHandler = qInstallMessageHandler(handler);
        return true;
    }();
    (void)installed;
}

} // namespace

void quietOffscreenWarnings()
{
    quiet = true;
    install();
}

void holdStartUpMessages(const QString &failure)
{
    startFailure = failure.toLocal8Bit();
    holding = true;
    install();
}

void releaseStartUpMessages()
{
    holding = false;
    const QList<Held> messages = std::exchange(held, {});
    for (const Held &m : messages)
        handler(m.type, QMessageLogContext(), m.message);
}

} // namespace sinuet
