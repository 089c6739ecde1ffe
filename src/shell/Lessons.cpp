#include "Lessons.h"

#include "ClassroomTools.h"
#include "ImageFile.h"
#include "Language.h"
#include "Probes.h"
#include "RunControl.h"
#include "Settings.h"
#include "ToolWindow.h"
#include "WindowRegistry.h"
#include "kit/Announcer.h"
#include "kit/Form.h"
#include "kit/HScrollBar.h"
#include "kit/ListBox.h"
#include "kit/MessageBox.h"
#include "kit/TextBox.h"
#include "kit/Translation.h"
#include "render/PictureWidget.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sinuet {
namespace lessons {
namespace {

struct Words {
    SINUET_TEXTS(Lessons)
};

Text cannotOpen(const QString &path, const Text &why)
{
    return Words::tr("No s'ha pogut obrir la lliçó «%1»: %2.").arg(shownPath(path)).arg(why);
}

// The bytes of a regular file no larger than Lesson::largestFile, looked at
// before they are read: a pipe or a device would hold the program, a huge file
// would fill its memory.
std::optional<QByteArray> readBounded(const QString &path, Text &why)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        switch (errno) {
        case ENOENT:
        case ENOTDIR: why = Words::tr("no existeix"); break;
        case EACCES:
        case EPERM: why = Words::tr("no hi ha permís per llegir-la"); break;
        case EISDIR: why = Words::tr("és una carpeta"); break;
        case ENAMETOOLONG: why = Words::tr("el nom és massa llarg"); break;
        case ENXIO: why = Words::tr("no és un fitxer sinó una canonada, un sòcol o un dispositiu"); break;
        default: why = Words::tr("el sistema no la deixa llegir"); break;
        }
        return std::nullopt;
    }
    struct stat info{};
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &info) != 0) {
        why = Words::tr("el sistema no la deixa llegir");
    } else if (S_ISDIR(info.st_mode)) {
        why = Words::tr("és una carpeta");
    } else if (!S_ISREG(info.st_mode)) {
        why = Words::tr("no és un fitxer sinó una canonada, un sòcol o un dispositiu");
    } else if (info.st_size > Lesson::largestFile) {
        why = Words::tr("és massa gran per ser una lliçó (més d'1 MB)");
    } else {
        QByteArray read(Lesson::largestFile + 1, '\0');
        qsizetype got = 0;
        bool failed = false;
        while (got < read.size()) {
            const ssize_t n = ::read(fd, read.data() + got, std::size_t(read.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                failed = true;
            if (n <= 0)
                break;
            got += n;
        }
        read.truncate(got);
        if (failed)
            why = Words::tr("el sistema no la deixa llegir");
        else if (got > Lesson::largestFile) // grown since it was looked at
            why = Words::tr("és massa gran per ser una lliçó (més d'1 MB)");
        else
            bytes = std::move(read);
    }
    ::close(fd);
    return bytes;
}

QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

QString ending()
{
    return QStringLiteral("sinuet");
}

QString filter()
{
    return Words::tr("Lliçons de Sinuet (*.sinuet)").shown();
}

LessonRead readFile(const QString &path)
{
    if (path.isEmpty() || path.contains(QChar(0)))
        return {std::nullopt, cannotOpen(path, Words::tr("no té un nom vàlid"))};
    Text why;
    const std::optional<QByteArray> bytes = readBounded(path, why);
    if (!bytes)
        return {std::nullopt, cannotOpen(path, why)};
    LessonRead read = readLesson(*bytes);
    if (!read.lesson)
        read.error = cannotOpen(path, read.error);
    return read;
}

Opened open(WindowRegistry &registry, const QString &path)
{
    const LessonRead read = readFile(path);
    if (!read.lesson)
        return {nullptr, read.error};
    const QString name = WindowRegistry::moduleName(read.lesson->module);
    if (!registry.isAvailable(name))
        return {nullptr, cannotOpen(path, Words::tr("el mòdul %1 no és disponible").arg(read.lesson->module))};
    // Made and checked before anything changes: a lesson the window cannot take
    // leaves the program as it was.
    std::unique_ptr<Form> fresh(registry.create(name));
    if (!fresh || !fresh->takeLesson || !fresh->lessonFault)
        return {nullptr, cannotOpen(path, Words::tr("el mòdul %1 no és disponible").arg(read.lesson->module))};
    if (const Text fault = fresh->lessonFault(*read.lesson); !fault.isEmpty())
        return {nullptr, cannotOpen(path, fault)};
    // The main menu and the other modules make way, as the module buttons do.
    registry.hide(WindowRegistry::principal);
    for (const QString &other : registry.moduleNames())
        if (other != name)
            registry.hide(other);
    Form *window = registry.adopt(name, fresh.release());
    window->takeLesson(*read.lesson);
    addRecent(path);
    return {window, {}};
}

Form *openSaying(WindowRegistry &registry, const QString &path)
{
    const Opened opened = open(registry, path);
    if (!opened.window)
        MsgBox(opened.error);
    return opened.window;
}

void askAndOpen(WindowRegistry &registry, QWidget *parent)
{
    QString folder;
    const QStringList last = recent();
    if (!last.isEmpty())
        folder = QFileInfo(last.constFirst()).absolutePath();
    if (folder.isEmpty())
        folder = Settings::instance().pictureFolder();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    const QString path = askOpenFileName(parent, Words::tr("Obre una lliçó").shown(), folder, filter());
    if (!path.isEmpty())
        openSaying(registry, path);
}

QString save(const Lesson &lesson, const QString &path)
{
    if (QFileInfo(path).suffix() != ending())
        return Words::tr("el nom ha d'acabar en .%1").arg(ending()).shown();
    const QByteArray bytes = writeLesson(lesson);
    // Never a file that would not open again (a box or a note of a great length).
    if (const LessonRead back = readLesson(bytes); !back.lesson)
        return Words::tr("no es podria tornar a obrir: %1").arg(back.error).shown();
    const QString why = writeTextFile(bytes, path);
    if (why.isEmpty())
        addRecent(path);
    return why;
}

QStringList recent()
{
    QStringList out;
    for (const QString &path : Settings::instance().recentLessons())
        if (QFileInfo(path).isFile())
            out << path;
    return out;
}

void addRecent(const QString &path)
{
    // The lessons shipped with the program have a menu of their own.
    const QString file = absolute(path);
    if (const QString samples = samplesFolder(); !samples.isEmpty() && QFileInfo(file).absolutePath() == samples)
        return;
    QStringList list = Settings::instance().recentLessons();
    list.removeAll(file);
    list.prepend(file);
    Settings::instance().setRecentLessons(list);
}

QString samplesFolder()
{
    const QString here = QCoreApplication::applicationDirPath();
    for (const QString &candidate :
         {here + QStringLiteral("/lessons"), here + QStringLiteral("/../share/sinuet/lessons")})
        if (QFileInfo(candidate).isDir())
            return QFileInfo(candidate).canonicalFilePath();
    return {};
}

QStringList samples()
{
    const QString folder = samplesFolder();
    if (folder.isEmpty())
        return {};
    QStringList out;
    const QDir dir(folder);
    for (const QString &name :
         dir.entryList({QStringLiteral("*.") + ending()}, QDir::Files | QDir::Readable, QDir::Name))
        out << dir.filePath(name);
    return out;
}

QString titleOf(const QString &path)
{
    const LessonRead read = readFile(path);
    QString title;
    if (read.lesson)
        title = Lesson::inLanguage(read.lesson->title, language::current()).simplified();
    return title.isEmpty() ? QFileInfo(path).completeBaseName() : title;
}

namespace {

// The lesson files among what is dragged: local files with the lessons' ending.
QStringList lessonFiles(const QMimeData *data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).suffix().compare(ending(), Qt::CaseInsensitive) == 0)
            files << url.toLocalFile();
    return files;
}

// Takes a lesson file dropped on any widget of the program, before the widget
// (a box would take the file's name as text).
class DropFilter final : public QObject {
public:
    explicit DropFilter(WindowRegistry &registry) : QObject(qApp), registry_(&registry) {}
    void setRegistry(WindowRegistry &registry) { registry_ = &registry; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return QObject::eventFilter(watched, event);
        auto *drop = static_cast<QDropEvent *>(event);
        const QStringList files = lessonFiles(drop->mimeData());
        if (files.isEmpty())
            return QObject::eventFilter(watched, event);
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (type == QEvent::Drop) {
            // After the drag has ended: opening shows and hides windows.
            const QString file = files.constFirst();
            QTimer::singleShot(0, this, [this, file] { openSaying(*registry_, file); });
        }
        return true;
    }

private:
    WindowRegistry *registry_;
};

} // namespace

void openDropped(WindowRegistry &registry)
{
    static DropFilter *filter = nullptr;
    if (filter) {
        filter->setRegistry(registry);
        return;
    }
    filter = new DropFilter(registry);
    qApp->installEventFilter(filter);
}

} // namespace lessons

namespace {

// The note of a lesson, in the language now shown: its title over its text.
class NoteView final : public QWidget {
public:
    NoteView(QWidget *parent, std::function<void()> fill) : QWidget(parent), fill_(std::move(fill))
    {
        auto *layout = new QVBoxLayout(this);
        title = new QLabel(this);
        title->setObjectName(QStringLiteral("lblTítolLliçó"));
        QFont bold = title->font();
        bold.setBold(true);
        bold.setPointSizeF(bold.pointSizeF() * 1.2);
        title->setFont(bold);
        title->setWordWrap(true);
        text = new QLabel(this);
        text->setObjectName(QStringLiteral("lblNotaLliçó"));
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Reached with Tab and read by a screen reader, line by line.
        for (QLabel *l : {title, text}) {
            l->setTextFormat(Qt::PlainText);
            l->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
            l->setFocusPolicy(Qt::StrongFocus);
        }
        layout->addWidget(title);
        layout->addWidget(text, 1);
    }
    QLabel *title = nullptr;
    QLabel *text = nullptr;

protected:
    void changeEvent(QEvent *event) override
    {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::LanguageChange && fill_)
            fill_();
    }

private:
    std::function<void()> fill_;
};

// The time as the fewest decimals that read back as the same Temps ("2.4999998",
// not the double's "2.499999761581421"): the file stays readable, and the lesson
// reaches that very time.
double shortest(float time)
{
    char digits[64];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, time);
    if (error != std::errc())
        return double(time);
    return QByteArray(digits, end - digits).toDouble();
}

} // namespace

LessonKeeper::LessonKeeper(Form &window, RunControl &run, WindowRegistry &registry)
    : window_(window), run_(run), registry_(registry)
{
    QMenu *menu = run_.classroom().pictureMenu;
    menu->addSeparator();
    actDesaLliçó = menu->addAction(QString(), [this] { saveAs(); });
    actDesaLliçó->setObjectName(QStringLiteral("actDesaLliçó"));
    kit::setCaption(actDesaLliçó, tr("Desa la lliçó…\tCtrl+Maj+S"));
    actObreLliçó = menu->addAction(QString(), [this] { lessons::askAndOpen(registry_, &window_); });
    actObreLliçó->setObjectName(QStringLiteral("actObreLliçó"));
    kit::setCaption(actObreLliçó, tr("Obre una lliçó…\tCtrl+O"));
    actNotaLliçó = menu->addAction(QString(), [this] { showNote(!noteShown()); });
    actNotaLliçó->setObjectName(QStringLiteral("actNotaLliçó"));
    kit::setCaption(actNotaLliçó, tr("Nota de la lliçó"));
    actNotaLliçó->setCheckable(true);
    actNotaLliçó->setVisible(false);
    for (QAction *a : {actDesaLliçó, actObreLliçó, actNotaLliçó})
        a->setShortcutContext(Qt::WidgetShortcut);
    auto previous = std::move(window_.onKey);
    window_.onKey = [this, previous = std::move(previous)](QKeyEvent *event) {
        return lessonKey(event) || (previous && previous(event));
    };
    window_.keepLesson = [this] { return capture(); };
    window_.takeLesson = [this](const Lesson &lesson) { apply(lesson); };
    window_.lessonFault = [this](const Lesson &lesson) { return fault(lesson); };
}

LessonKeeper::~LessonKeeper()
{
    window_.keepLesson = nullptr;
    window_.takeLesson = nullptr;
    window_.lessonFault = nullptr;
}

bool LessonKeeper::lessonKey(QKeyEvent *event)
{
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_S && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        saveAs();
        return true;
    }
    if (event->key() == Qt::Key_O && mods == Qt::ControlModifier) {
        // Once the key's handlers have returned: the window may be replaced.
        QTimer::singleShot(0, &window_, [this] { lessons::askAndOpen(registry_, &window_); });
        return true;
    }
    return false;
}

Lesson LessonKeeper::capture() const
{
    Lesson lesson;
    lesson.module = run_.config().module;
    lesson.title = title_;
    lesson.note = note_;
    const QStringList left = run_.client().notInLesson();
    const auto kept = [&](const QObject *o) { return !o->objectName().isEmpty() && !left.contains(o->objectName()); };
    for (TextBox *box : window_.findChildren<TextBox *>())
        if (kept(box) && box != run_.txtTemps && !box->isReadOnly() && box->isEnabled())
            lesson.controls.insert(box->objectName(), box->text());
    for (QRadioButton *option : window_.findChildren<QRadioButton *>())
        if (kept(option))
            lesson.controls.insert(option->objectName(), option->isChecked());
    for (ListBox *list : window_.findChildren<ListBox *>())
        if (kept(list))
            lesson.controls.insert(list->objectName(), list->ListIndex());
    for (HScrollBar *bar : window_.findChildren<HScrollBar *>())
        if (kept(bar))
            lesson.controls.insert(bar->objectName(), bar->value());
    if (QMenuBar *bar = window_.menuBar())
        for (QAction *item : bar->findChildren<QAction *>())
            if (item->isCheckable() && item->objectName().startsWith(QStringLiteral("mnu")) && kept(item))
                lesson.controls.insert(item->objectName(), item->isChecked());
    run_.client().keepInLesson(lesson);
    if (const ProbeSet *probes = run_.probes())
        for (const ProbeSet::Probe &p : probes->probes())
            // Not one a script put out of any picture's reach.
            if (std::abs(p.x) <= Lesson::farthestProbe)
                lesson.probes.push_back(p.x);
    switch (run_.runState()) {
    case RunControl::RunState::Stopped: break;
    // A wave left running past the latest time a lesson opens at opens there.
    case RunControl::RunState::Paused: lesson.time = std::min(shortest(run_.temps()), Lesson::latestTime); break;
    case RunControl::RunState::RunningStarted:
    case RunControl::RunState::RunningContinued:
        lesson.time = std::min(shortest(run_.temps()), Lesson::latestTime);
        lesson.running = true;
        break;
    }
    return lesson;
}

Text LessonKeeper::fault(const Lesson &lesson) const
{
    // The window as it stands keeps every name it takes, each in its kind.
    const Lesson kept = capture();
    for (auto it = lesson.controls.begin(); it != lesson.controls.end(); ++it) {
        const auto own = kept.controls.find(it.key());
        if (own == kept.controls.end() || own->type() == it->type())
            continue;
        const QString key = QStringLiteral("controls.") + it.key();
        switch (own->type()) {
        case QJsonValue::String: return tr("«%1» ha de ser un text").arg(key);
        case QJsonValue::Bool: return tr("«%1» ha de ser cert o fals (true, false)").arg(key);
        default: return tr("«%1» ha de ser un nombre").arg(key);
        }
    }
    return {};
}

void LessonKeeper::apply(const Lesson &lesson)
{
    const QMap<QString, QJsonValue> &c = lesson.controls;
    const QStringList left = run_.client().notInLesson();
    const auto wanted = [&](const QObject *o) -> std::optional<QJsonValue> {
        if (o->objectName().isEmpty() || left.contains(o->objectName()))
            return std::nullopt;
        const auto it = c.find(o->objectName());
        return it == c.end() ? std::nullopt : std::optional(*it);
    };
    // The marks first: an option of a menu (Module 4's) shows its boxes and sets
    // theirs. Those to be set, then those to be cleared, so that one of a choice
    // clears the others by itself.
    if (QMenuBar *bar = window_.menuBar()) {
        const QList<QAction *> items = bar->findChildren<QAction *>();
        for (const bool on : {true, false})
            for (QAction *item : items) {
                if (!item->isCheckable() || !item->objectName().startsWith(QStringLiteral("mnu")))
                    continue;
                const std::optional<QJsonValue> v = wanted(item);
                if (v && v->isBool() && v->toBool() == on && item->isChecked() != on && item->isEnabled())
                    item->trigger();
            }
    }
    // Options, in the window's order (a wave's kind before what it allows), each
    // clicked as the user would: only one not yet selected.
    for (QRadioButton *option : window_.findChildren<QRadioButton *>()) {
        const std::optional<QJsonValue> v = wanted(option);
        if (v && v->isBool() && v->toBool() && !option->isChecked() && option->isEnabled())
            option->click();
    }
    for (ListBox *list : window_.findChildren<ListBox *>()) {
        const std::optional<QJsonValue> v = wanted(list);
        if (!v || !v->isDouble())
            continue;
        const double index = v->toDouble();
        if (index >= 0 && index < list->count() && index == std::floor(index) && int(index) != list->ListIndex()) {
            // A click on the item: it is chosen, then the list's handler runs.
            list->setListIndex(int(index));
            if (list->onMouseDown)
                list->onMouseDown(1, 0, 0, 0);
        }
    }
    for (HScrollBar *bar : window_.findChildren<HScrollBar *>()) {
        const std::optional<QJsonValue> v = wanted(bar);
        // Where the bar goes no further, as dragging it would.
        if (v && v->isDouble() && std::isfinite(v->toDouble()))
            bar->setValue(int(std::clamp(v->toDouble(), double(bar->minimum()), double(bar->maximum()))));
    }
    for (TextBox *box : window_.findChildren<TextBox *>()) {
        if (box == run_.txtTemps || box->isReadOnly() || !box->isEnabled())
            continue;
        const std::optional<QJsonValue> v = wanted(box);
        if (v && v->isString())
            box->setText(v->toString());
    }
    run_.client().takeFromLesson(lesson);
    if (ProbeSet *probes = run_.probes())
        for (const double x : lesson.probes)
            probes->add(x);
    title_ = lesson.title;
    note_ = lesson.note;
    if (lesson.time || lesson.running) {
        run_.cmdComença_Click();
        // The module's own checks may refuse to start, with their message.
        if (run_.running() && lesson.time)
            run_.runUnseenTo(float(*lesson.time));
        if (run_.running() && !lesson.running)
            run_.cmdPausa_Click();
    }
    run_.sampleProbesNow();
    actNotaLliçó->setVisible(!Lesson::inLanguage(note_, language::current()).isEmpty()
                             || !Lesson::inLanguage(title_, language::current()).isEmpty());
    if (actNotaLliçó->isVisible())
        showNote(true);
    // Said once the window, shown afresh, has been announced itself: a screen
    // reader drops what a window says before it is active.
    QTimer::singleShot(1000, &window_, [this] {
        const QString title = Lesson::inLanguage(title_, language::current());
        kit::announce(&window_,
                      title.isEmpty() ? tr("Lliçó oberta").shown() : tr("Lliçó oberta: %1").arg(title).shown());
    });
}

void LessonKeeper::fillNote()
{
    if (!noteWindow_)
        return;
    auto *view = static_cast<NoteView *>(noteWindow_->findChild<QWidget *>(QStringLiteral("notaLliçó")));
    if (!view)
        return;
    const QString language = language::current();
    const QString title = Lesson::inLanguage(title_, language);
    view->title->setText(title);
    view->title->setVisible(!title.isEmpty());
    view->text->setText(Lesson::inLanguage(note_, language));
    // Read as their texts, the note's said to be one.
    view->title->setAccessibleDescription(tr("Títol de la lliçó").shown());
    view->text->setAccessibleDescription(tr("Nota de la lliçó").shown());
}

void LessonKeeper::showNote(bool shown)
{
    if (!shown) {
        if (noteWindow_)
            noteWindow_->hide();
        actNotaLliçó->setChecked(false);
        return;
    }
    if (!noteWindow_) {
        noteWindow_ = new ToolWindow(&window_, QStringLiteral("frmNotaLliçó"), tr("Nota de la lliçó"),
                                     [this] { actNotaLliçó->setChecked(false); });
        auto *view = new NoteView(nullptr, [this] { fillNote(); });
        view->setObjectName(QStringLiteral("notaLliçó"));
        noteWindow_->setContent(view);
        // A few lines of a note at the window's own scale.
        QFont font = noteWindow_->font();
        font.setPointSizeF(font.pointSizeF() * std::max(1.0, window_.contentScale()));
        noteWindow_->setFont(font);
        view->setMinimumSize(window_.toPixels(15 * 340), window_.toPixels(15 * 140));
    }
    fillNote();
    // Beside the window where the screen has room; else over its lower right
    // corner, where the windows keep the least (a maximised window's corner is the
    // screen's: the window manager may not have laid it out yet).
    const QScreen *screen = window_.screen();
    // Its size for its text, known before it is shown, and the window manager's
    // frame around it.
    noteWindow_->ensurePolished();
    noteWindow_->layout()->activate();
    noteWindow_->adjustSize();
    // The window manager's title bar, not known before it frames the window.
    const int titleBar = std::max(window_.frameGeometry().height() - window_.geometry().height(),
                                  2 * noteWindow_->fontMetrics().height());
    const QSize size = noteWindow_->size() + QSize(0, titleBar);
    const int margin = window_.toPixels(15 * 16);
    const bool fills = (window_.opensMaximised() || window_.isMaximized() || window_.isFullScreen()) && screen;
    const QRect frame = window_.frameGeometry();
    const QRect room = screen ? screen->availableGeometry() : frame;
    // Beside a window that leaves room for it; else over it, where it shows least.
    if (fills || (frame.right() + size.width() > room.right() && frame.left() - size.width() < room.left())) {
        if (!noteWindow_->isVisible()) {
            const QRect area = (fills ? room : frame).adjusted(margin, margin, -margin, -margin);
            const QPointF place = run_.client().notePlace();
            const auto along = [](double fraction, int room) {
                return int(std::lround(std::clamp(fraction, 0.0, 1.0) * std::max(0, room)));
            };
            noteWindow_->move(area.topLeft()
                              + QPoint(along(place.x(), area.width() - size.width()),
                                       along(place.y(), area.height() - size.height())));
            noteWindow_->show();
            // Within the screen once the window manager has framed it, its text
            // wrapped at its width.
            QTimer::singleShot(300, noteWindow_, [note = noteWindow_, area] {
                const QRect frame = note->frameGeometry();
                const int up = std::max(0, frame.bottom() - area.bottom());
                const int in = std::max(0, frame.right() - area.right());
                if (up || in)
                    note->move(note->pos() - QPoint(in, up));
            });
        }
        noteWindow_->raise();
    } else {
        noteWindow_->showBeside();
    }
    actNotaLliçó->setChecked(true);
}

bool LessonKeeper::noteShown() const
{
    return noteWindow_ && noteWindow_->isVisible();
}

void LessonKeeper::saveAs()
{
    Lesson lesson = capture();
    const QString language = language::current();
    if (!messagesSunk()) {
        QDialog form(&window_);
        form.setObjectName(QStringLiteral("frmDesaLliçó"));
        kit::setWindowTitle(&form, tr("Desa la lliçó"));
        auto *layout = new QFormLayout(&form);
        auto *title = new QLineEdit(Lesson::inLanguage(lesson.title, language), &form);
        title->setObjectName(QStringLiteral("txtTítolLliçó"));
        auto *note = new QPlainTextEdit(Lesson::inLanguage(lesson.note, language), &form);
        note->setObjectName(QStringLiteral("txtNotaLliçó"));
        note->setTabChangesFocus(true);
        auto *titleLabel = new QLabel(tr("&Títol:").shown(), &form);
        titleLabel->setBuddy(title);
        auto *noteLabel = new QLabel(tr("&Nota per a la classe (què cal observar):").shown(), &form);
        noteLabel->setBuddy(note);
        layout->addRow(titleLabel, title);
        layout->addRow(noteLabel);
        layout->addRow(note);
        if (lesson.title.size() + lesson.note.size() > 2) {
            auto *translations = new QLabel(
                tr("El títol i la nota tenen traduccions: si els canvieu, es desen només en aquest idioma.").shown(),
                &form);
            translations->setWordWrap(true);
            layout->addRow(translations);
        }
        // How it opens: as the module opens, or started, or at the time shown,
        // paused or running; offered as the window stands now.
        auto *opening = new QComboBox(&form);
        opening->setObjectName(QStringLiteral("cboObertura"));
        const QString at = run_.txtTemps->text();
        opening->addItem(tr("Aturada, com s'obre el mòdul").shown());
        opening->addItem(tr("En marxa, des del començament").shown());
        if (lesson.time) {
            opening->addItem(tr("En pausa, a t = %1").arg(at).shown());
            opening->addItem(tr("En marxa, a t = %1").arg(at).shown());
        }
        opening->setCurrentIndex(!lesson.time ? 0 : lesson.running ? 3 : 2);
        auto *openingLabel = new QLabel(tr("&En obrir-la:").shown(), &form);
        openingLabel->setBuddy(opening);
        layout->addRow(openingLabel, opening);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, &form);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &form, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &form, &QDialog::reject);
        layout->addRow(buttons);
        form.resize(window_.toPixels(15 * 480), form.sizeHint().height());
        if (form.exec() != QDialog::Accepted)
            return;
        // A text changed in the language shown replaces its translations, which
        // said what it said before: the others fall back to it until translated
        // again. One left as it was keeps them.
        const auto put = [&](QMap<QString, QString> &texts, const QString &text) {
            if (text == Lesson::inLanguage(texts, language))
                return;
            texts.clear();
            if (!text.trimmed().isEmpty())
                texts.insert(language, text);
        };
        put(lesson.title, title->text());
        put(lesson.note, note->toPlainText());
        const int chosen = opening->currentIndex();
        if (chosen < 2)
            lesson.time.reset();
        lesson.running = chosen == 1 || chosen == 3;
    }
    QString suggested = Lesson::inLanguage(lesson.title, language).simplified();
    static const QString unsafe = QStringLiteral("\t/\\:*?\"<>|");
    suggested.removeIf([](QChar c) { return unsafe.contains(c) || c.category() == QChar::Other_Control; });
    suggested = suggested.left(80).trimmed();
    if (suggested.isEmpty() || suggested.startsWith(u'.'))
        suggested = run_.classroom().suggestedName(tr("lliçó").shown(), lessons::ending());
    else
        suggested += u'.' + lessons::ending();
    const QString path = run_.classroom().askSavePath(tr("Desa la lliçó").shown(), suggested, lessons::filter());
    if (path.isEmpty())
        return;
    if (const QString why = lessons::save(lesson, path); !why.isEmpty()) {
        MsgBox(tr("No s'ha pogut desar la lliçó a «%1»: %2.").arg(shownPath(path)).arg(why));
        return;
    }
    run_.classroom().keepFolderOf(path);
    title_ = lesson.title;
    note_ = lesson.note;
    fillNote();
    kit::announce(&window_, tr("Lliçó desada").shown());
}

} // namespace sinuet
