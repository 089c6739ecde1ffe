#include "MessageBox.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

namespace sinuet {
namespace {

MessageSink &sink()
{
    static MessageSink s;
    return s;
}

int showing = 0;

SaveNameSource &saveNames()
{
    static SaveNameSource s;
    return s;
}

} // namespace

MessageSink setMessageSink(MessageSink newSink)
{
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
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Sinuet!"), shown, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // A message, not a window of its own: no minimise or maximise buttons.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ++showing;
    box.exec();
    --showing;
}

SaveNameSource setSaveNameSource(SaveNameSource source)
{
    SaveNameSource previous = std::move(saveNames());
    saveNames() = std::move(source);
    return previous;
}

QString askSaveFileName(QWidget *parent, const QString &title, const QString &suggested, const QString &filter)
{
    if (sink())
        return saveNames() ? saveNames()(suggested) : QString();
    QTranslator catalan;
    const bool translated =
        catalan.load(QStringLiteral("qtbase_ca"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(&catalan);
    QFileDialog dialog(parent, title, QFileInfo(suggested).absolutePath(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The ending is added by the dialog, before it asks about replacing a file.
    dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
    dialog.selectFile(QFileInfo(suggested).fileName());
    ++showing;
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    --showing;
    const QString path = accepted ? dialog.selectedFiles().constFirst() : QString();
    if (translated)
        QCoreApplication::removeTranslator(&catalan);
    return path;
}

} // namespace sinuet
