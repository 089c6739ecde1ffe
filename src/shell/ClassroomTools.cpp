#include "ClassroomTools.h"

#include "kit/Announcer.h"
#include "kit/Form.h"
#include "kit/MessageBox.h"
#include "kit/Translation.h"
#include "render/PictureWidget.h"
#include "shell/ImageFile.h"
#include "shell/Language.h"
#include "shell/RunControl.h"
#include "shell/Settings.h"
#include "shell/ToolWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace sinuet {

ClassroomTools::ClassroomTools(Form &window, RunControl &run, PictureWidget &picture, int module, bool fineTrace)
    : window_(window), run_(run), module_(module), picture_(picture)
{
    pictureMenu = new QMenu(&window_);
    pictureMenu->setObjectName(QStringLiteral("mnuImatge"));
    actCopiaImatge = pictureMenu->addAction(QString(), [this] { copyPicture(); });
    kit::setCaption(actCopiaImatge, tr("Copia la imatge"));
    actCopiaImatge->setObjectName(QStringLiteral("actCopiaImatge"));
    actCopiaImatge->setShortcut(QKeySequence::Copy);
    actDesaImatge = pictureMenu->addAction(QString(), [this] { savePictureAs(); });
    kit::setCaption(actDesaImatge, tr("Desa la imatge…"));
    actDesaImatge->setObjectName(QStringLiteral("actDesaImatge"));
    actDesaImatge->setShortcut(QKeySequence::Save);
    pictureMenu->addSeparator();
    actAvançaPas = pictureMenu->addAction(QString(), [this] { run_.stepOnce(); });
    actAvançaPas->setObjectName(QStringLiteral("actAvançaPas"));
    // Shown as the arrow itself: the toolkit would name the key in English.
    kit::setCaption(actAvançaPas, tr("Avança un pas\t→"));
    // Full screen for projecting, where a teacher looks for it, with its key.
    actPantallaCompleta = pictureMenu->addAction(QString(), [this] { window_.toggleFullScreen(); });
    kit::setCaption(actPantallaCompleta, tr("Pantalla completa\tF11"));
    actPantallaCompleta->setObjectName(QStringLiteral("actPantallaCompleta"));
    actPantallaCompleta->setCheckable(true);
    pictureMenu->addSeparator();
    // A choice kept between runs, the same in every window: the item sets it,
    // and shows it however it was set.
    Settings &settings = Settings::instance();
    const auto keptChoice = [&](const QString &name, const Text &caption, bool on, void (Settings::*set)(bool),
                                void (Settings::*changed)(bool)) {
        QAction *a = pictureMenu->addAction(QString());
        kit::setCaption(a, caption);
        a->setObjectName(name);
        a->setCheckable(true);
        a->setChecked(on);
        QObject::connect(a, &QAction::toggled, &window_, [set](bool checked) { (Settings::instance().*set)(checked); });
        QObject::connect(&settings, changed, a, &QAction::setChecked);
        return a;
    };
    // Off, the picture changes only at the ticks, ten times a second.
    actAnimacióFluida =
        keptChoice(QStringLiteral("actAnimacióFluida"), tr("Animació fluida"), settings.smoothAnimation(),
                   &Settings::setSmoothAnimation, &Settings::smoothAnimationChanged);
    if (fineTrace) {
        // Off, the wave is drawn through its designed points only.
        actTraçFi = keptChoice(QStringLiteral("actTraçFi"), tr("Traç fi"), settings.fineTrace(),
                               &Settings::setFineTrace, &Settings::fineTraceChanged);
        // Every window shows the choice at once, paused or stopped too.
        QObject::connect(&settings, &Settings::fineTraceChanged, actTraçFi, [this] { run_.redrawShown(); });
    }
    // Twice as wide for the back of a class: every picture of every window.
    actLíniesGruixudes = keptChoice(QStringLiteral("actLíniesGruixudes"), tr("Línies gruixudes"), settings.thickLines(),
                                    &Settings::setThickLines, &Settings::thickLinesChanged);
    PictureWidget::setThickLines(settings.thickLines());
    QObject::connect(&settings, &Settings::thickLinesChanged, actLíniesGruixudes,
                     [](bool on) { PictureWidget::setThickLines(on); });
    // The shortcuts are shown in the menu; the keys themselves come through the
    // window, after the focused control has had its chance (a box keeps its arrows
    // and copies its own selection).
    for (QAction *a : pictureMenu->actions())
        a->setShortcutContext(Qt::WidgetShortcut);
    // Offered even while the window uses the mouse itself (Module 1's measuring
    // tool keeps the left button; the right one is the menu's).
    picture.onContextMenu = [this](QPoint at) {
        actAvançaPas->setEnabled(run_.runState() == RunControl::RunState::Paused);
        actPantallaCompleta->setChecked(window_.isFullScreen());
        menuAt_ = at;
        pictureMenu->popup(at);
        // Opened from the keyboard: its first item chosen, so that a screen reader
        // reads it at once and the arrows go on from there.
        if (QGuiApplication::mouseButtons() == Qt::NoButton)
            for (QAction *a : pictureMenu->actions())
                if (!a->isSeparator() && a->isEnabled() && a->isVisible()) {
                    pictureMenu->setActiveAction(a);
                    break;
                }
    };
    window_.onKey = [this](QKeyEvent *event) { return classroomKey(event); };
}

void ClassroomTools::addLanguageMenu()
{
    // The language, from every window as from the main menu, last in the menu.
    pictureMenu->addSeparator();
    mnuIdiomaImatge = new QMenu(pictureMenu);
    mnuIdiomaImatge->setObjectName(QStringLiteral("mnuIdiomaImatge"));
    kit::setCaption(mnuIdiomaImatge, tr("&Idioma"));
    language::fillMenu(mnuIdiomaImatge);
    pictureMenu->addMenu(mnuIdiomaImatge);
}

double ClassroomTools::fineStep(double width) const
{
    if (!actTraçFi || !Settings::instance().fineTrace())
        return 0;
    const PictureCanvas &canvas = picture_.canvas();
    const double step = 15.0 / (canvas.xTwipsPerUnit() * canvas.devicePixelRatio());
    const double fewest = std::abs(width) / 16384.0;
    if (!std::isfinite(step) || !(step > 0))
        return 0;
    return std::isfinite(fewest) ? std::max(step, fewest) : step;
}

QPoint ClassroomTools::menuAt() const
{
    return menuAt_ ? picture_.mapFromGlobal(*menuAt_) : QPoint(0, 0);
}

bool ClassroomTools::classroomKey(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copyPicture();
        return true;
    }
    if (event->matches(QKeySequence::Save)) {
        savePictureAs();
        return true;
    }
    // Paused, → is a step; otherwise it is left to the control that has the focus.
    if (event->key() == Qt::Key_Right && event->modifiers() == Qt::NoModifier
        && run_.runState() == RunControl::RunState::Paused) {
        run_.stepOnce();
        return true;
    }
    // The picture's menu from the keyboard, by the focused control, as the right
    // button opens it.
    if ((event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)
        || (event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier)) {
        const QWidget *focus = QApplication::focusWidget();
        const QWidget *near = focus && picture_.isAncestorOf(focus) ? focus : &picture_;
        if (picture_.onContextMenu)
            picture_.onContextMenu(near->mapToGlobal(near->rect().center()));
        return true;
    }
    // F6: to the window's small windows (the probes' chart, a polariser from the
    // front), which Tab does not reach; F6 or Escape there comes back.
    if (event->key() == Qt::Key_F6 && event->modifiers() == Qt::NoModifier) {
        for (QObject *child : window_.children())
            if (auto *tool = dynamic_cast<ToolWindow *>(child); tool && tool->isVisible()) {
                tool->enter();
                return true;
            }
        kit::announce(&window_, tr("Cap finestra petita oberta").shown());
        return true;
    }
    if (event->key() == Qt::Key_F11 && event->modifiers() == Qt::NoModifier) {
        window_.toggleFullScreen();
        return true;
    }
    // F1, the help key: the module's first information text ("Què representa").
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier && run_.mnuInf
        && !run_.mnuInf->actions().isEmpty()) {
        run_.mnuInf->actions().constFirst()->trigger();
        return true;
    }
    return false;
}

QImage ClassroomTools::pictureImage() const
{
    auto *picture = window_.findChild<PictureWidget *>();
    if (!picture)
        return {};
    // The tick's own frame, even while the wave runs, so that the picture agrees
    // with the read-out and the suggested name.
    run_.showTickPicture();
    return picture->pictureImage(window_.devicePixelRatioF());
}

void ClassroomTools::copyPicture()
{
    const QImage image = pictureImage();
    if (!image.isNull())
        QGuiApplication::clipboard()->setImage(image);
}

QString ClassroomTools::suggestedPictureName() const
{
    return suggestedName(QString(), QStringLiteral("png"));
}

QString ClassroomTools::suggestedName(const QString &tag, const QString &extension) const
{
    QString time = run_.txtTemps->text();
    static const QString unsafe = QStringLiteral(" \t/\\:*?\"<>|");
    time.removeIf([](QChar c) { return unsafe.contains(c) || c.category() == QChar::Other_Control; });
    // In the language now chosen ("modul3", "modulo3", "module3").
    return tr("modul%1").arg(module_).shown() + (tag.isEmpty() ? QString() : u'-' + tag)
        + (time.isEmpty() ? QString() : u'-' + time) + u'.' + extension;
}

QString ClassroomTools::askSavePath(const QString &title, const QString &suggested, const QString &filter)
{
    int chosen = 0;
    return askSavePath(title, suggested, QStringList{filter}, chosen);
}

QString ClassroomTools::askSavePath(const QString &title, const QString &suggested, const QStringList &filters,
                                    int &chosen)
{
    QString folder = Settings::instance().pictureFolder();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    return askSaveFileName(&window_, title, QDir(folder).filePath(suggested), filters, chosen);
}

void ClassroomTools::keepFolderOf(const QString &path)
{
    Settings::instance().setPictureFolder(QFileInfo(path).absolutePath());
}

void ClassroomTools::savePictureAs()
{
    const QString path =
        askSavePath(tr("Desa la imatge").shown(), suggestedPictureName(), tr("Imatges PNG (*.png)").shown());
    if (!path.isEmpty() && savePicture(path))
        keepFolderOf(path);
}

bool ClassroomTools::savePicture(const QString &path)
{
    const QString why = writeImageFile(pictureImage(), path);
    if (why.isEmpty())
        return true;
    MsgBox(tr("No s'ha pogut desar la imatge a «%1»: %2.").arg(shownPath(path)).arg(why));
    return false;
}

} // namespace sinuet
