#include "MessageBox.h"

#include "core/Text.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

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

OpenNameSource &openNames()
{
    static OpenNameSource s;
    return s;
}

} // namespace

bool messagesSunk()
{
    return bool(sink());
}

OpenNameSource setOpenNameSource(OpenNameSource source)
{
    OpenNameSource previous = std::move(openNames());
    openNames() = std::move(source);
    return previous;
}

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

void MsgBox(const Text &text)
{
    MsgBox(text.shown());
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

namespace {

// Icons and kinds of file from what an entry is, never from its contents: the
// system's guess by content reads the file, and one that never ends (a device
// under /proc) would hold the dialog, and the program, for ever.
class PlainIcons final : public QFileIconProvider {
public:
    // The style's own folder and file icons: never an empty one for the dialog
    // to scale.
    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
    QIcon icon(const QFileInfo &info) const override { return QFileIconProvider::icon(info.isDir() ? Folder : File); }
    QString type(const QFileInfo &info) const override
    {
        if (info.isDir())
            return translatable("MessageBox", "Carpeta").shown();
        if (info.suffix().isEmpty())
            return translatable("MessageBox", "Fitxer").shown();
        return translatable("MessageBox", "Fitxer %1").arg(info.suffix().toUpper()).shown();
    }
};

// The endings a filter names ("Imatges PNG (*.png)"), lower case, in its order.
QStringList endingsOf(const QString &filter)
{
    QStringList endings;
    static const QRegularExpression pattern(QStringLiteral(R"(\*\.([A-Za-z0-9]+))"));
    for (auto match = pattern.globalMatch(filter); match.hasNext();) {
        const QString ending = match.next().captured(1).toLower();
        if (!endings.contains(ending))
            endings << ending;
    }
    return endings;
}

// A name with one of the filter's endings, as typed, or with its first added
// (as desktop programs do: "ona.jpg" saved as PNG is "ona.jpg.png").
QString withEnding(const QString &path, const QString &filter)
{
    const QStringList endings = endingsOf(filter);
    if (path.isEmpty() || endings.isEmpty() || endings.contains(QFileInfo(path).suffix().toLower()))
        return path;
    return path + u'.' + endings.constFirst();
}

// The toolkit's own dialog adds the ending before it asks about replacing a
// file, so that it asks about the file that will be written.
class SaveDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    void accept() override
    {
        const QStringList typed = selectedFiles();
        if (typed.size() == 1 && !QFileInfo(typed.constFirst()).isDir()) {
            const QString named = withEnding(typed.constFirst(), selectedNameFilter());
            if (named != typed.constFirst())
                selectFile(named);
            // What no save replaces (a pipe, a socket, a device) is said here,
            // rather than asked about and refused after.
            const QFileInfo target(named);
            if (target.exists() && !target.isFile() && !target.isDir()) {
                ++showing;
                QMessageBox::warning(this, windowTitle(),
                                     translatable("MessageBox", "«%1» no és un fitxer i no es pot substituir.")
                                         .arg(target.fileName())
                                         .shown());
                --showing;
                return;
            }
        }
        QFileDialog::accept();
    }
};

} // namespace

QString askSaveFileName(QWidget *parent, const QString &title, const QString &suggested, const QString &filter)
{
    int chosen = 0;
    return askSaveFileName(parent, title, suggested, QStringList{filter}, chosen);
}

QString askSaveFileName(QWidget *parent, const QString &title, const QString &suggested, const QStringList &filters,
                        int &chosen)
{
    if (sink()) {
        const QString answer = saveNames() ? saveNames()(suggested) : QString();
        return withEnding(answer, chosen >= 0 && chosen < filters.size() ? filters[chosen] : QString());
    }
    SaveDialog dialog(parent, title, QFileInfo(suggested).absolutePath());
    dialog.setNameFilters(filters);
    if (chosen >= 0 && chosen < filters.size())
        dialog.selectNameFilter(filters[chosen]);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    PlainIcons icons;
    dialog.setIconProvider(&icons);
    // The ending is added by the dialog, before it asks about replacing a file.
    dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
    dialog.selectFile(QFileInfo(suggested).fileName());
    for (;;) {
        ++showing;
        const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
        --showing;
        if (!accepted)
            return {};
        const QString path = dialog.selectedFiles().constFirst();
        if (filters.contains(dialog.selectedNameFilter()))
            chosen = int(filters.indexOf(dialog.selectedNameFilter()));
        // A name without one of the chosen type's endings gets it here where the
        // dialog did not add it; a file of that name is not replaced unasked, in
        // the toolkit's own words and with its answer first (No: back to the
        // dialog).
        const QString named = withEnding(path, dialog.selectedNameFilter());
        if (named == path || !QFileInfo::exists(named))
            return named;
        // The toolkit's text and its translation, not one of ours.
        static const char toolkit[] = "QFileDialog";
        static const char replace[] = "%1 already exists.\nDo you want to replace it?";
        const QString question = QCoreApplication::translate(toolkit, replace).arg(QFileInfo(named).fileName());
        ++showing;
        const auto answer = QMessageBox::warning(&dialog, dialog.windowTitle(), question,
                                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        --showing;
        if (answer == QMessageBox::Yes)
            return named;
        dialog.selectFile(named);
    }
}

QString askOpenFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter)
{
    if (sink())
        return openNames() ? openNames()() : QString();
    QFileDialog dialog(parent, title, folder);
    dialog.setNameFilters({filter});
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    PlainIcons icons;
    dialog.setIconProvider(&icons);
    ++showing;
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    --showing;
    return accepted ? dialog.selectedFiles().constFirst() : QString();
}

} // namespace sinuet
