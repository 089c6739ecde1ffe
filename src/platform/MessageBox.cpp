/*
 * Shows plain-text messages in a modal box titled "Sinuet!", or hands them to an installed sink
 * instead, and counts the boxes open so messageBoxShowing can report one.
 */
#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace sinuet {
namespace {

MessageSink &sink()
{
    static MessageSink s;
    return s;
}

int showing = 0;

} // namespace

MessageSink setMessageSink(MessageSink newSink)
{
    // Returns the sink it replaces, so a caller can put it back.
    MessageSink previous = std::move(sink());
    sink() = std::move(newSink);
    return previous;
}

bool messageBoxShowing()
{
    return showing > 0;
}

void MsgBox(const QString &text)
{
    if (sink()) {
        sink()(text);
        return;
    }
    QString shown = text;
    // CR LF is replaced before lone CR, else each pair would become two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Sinuet!"), shown, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // A message, not a window of its own: no minimise or maximise buttons.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // A count, not a flag: exec runs its own event loop, inside which another message box can
    // open.
    ++showing;
    box.exec();
    --showing;
}

} // namespace sinuet
