#pragma once

#include "core/Text.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

class QAction;
class QImage;
class QKeyEvent;
class QMenu;
class QWidget;

namespace sinuet {

class Form;
class PictureWidget;
class RunControl;

// For the classroom, beside what a module window itself offers: the picture copied
// (Ctrl+C) or saved as PNG (Ctrl+S), one tick at a time while paused (→), full
// screen (F11), and these in a context menu on the picture, with the choice of
// smooth animation and of a finely drawn wave (kept between runs, the same in
// every window).
class ClassroomTools {
    SINUET_TEXTS(ClassroomTools)

public:
    // `fineTrace`: the window draws its wave as a curve and offers "Traç fi".
    ClassroomTools(Form &window, RunControl &run, PictureWidget &picture, int module, bool fineTrace);

    // "Idioma ▸", the language's choice, at the end of the picture's menu.
    void addLanguageMenu();

    // The picture at the screen's pixel ratio onto the clipboard.
    void copyPicture();
    // Asks where (the system's dialog, starting in the folder of the last save)
    // and saves the picture there.
    void savePictureAs();
    // Saves the picture as PNG; on failure says why in a message box, leaves no
    // file behind and returns false.
    bool savePicture(const QString &path);
    // "modulN-<time read-out>.png", without blanks or characters a file name cannot hold.
    QString suggestedPictureName() const;
    // "modulN-<tag>-<time read-out>.<extension>" the same way (no tag: no part).
    QString suggestedName(const QString &tag, const QString &extension) const;
    // The system's dialog for a file to save, starting in the folder of the last
    // save of any window, kept between runs; empty when cancelled. `keep` after a save that worked
    // makes its folder the next one.
    QString askSavePath(const QString &title, const QString &suggested, const QString &filter);
    // With a choice of file types: `chosen` offered first, then the one chosen.
    QString askSavePath(const QString &title, const QString &suggested, const QStringList &filters, int &chosen);
    void keepFolderOf(const QString &path);

    // The distance between the points of a finely drawn wave, in the picture's
    // logical units: one device pixel across, as the picture is shown now (never
    // fewer than 1/16384 of `width`, the picture's logical width, so that a wave
    // holds a bounded number of points); 0 with "Traç fi" off, or in a window
    // that does not offer it.
    double fineStep(double width) const;

    // Where the picture's context menu was last asked for, in the picture's
    // coordinates; its top left corner before it ever was (an item clicked by a
    // script).
    QPoint menuAt() const;

    QMenu *pictureMenu = nullptr;
    QAction *actCopiaImatge = nullptr;
    QAction *actDesaImatge = nullptr;
    QAction *actAvançaPas = nullptr;
    QAction *actPantallaCompleta = nullptr;
    QAction *actAnimacióFluida = nullptr;
    QAction *actTraçFi = nullptr;          // only in the windows that draw a wave as a curve
    QAction *actLíniesGruixudes = nullptr; // every picture's lines twice as wide
    QMenu *mnuIdiomaImatge = nullptr;      // the language, as in the main menu

private:
    bool classroomKey(QKeyEvent *event);
    QImage pictureImage() const;

    Form &window_;
    RunControl &run_;
    int module_;
    PictureWidget &picture_;
    std::optional<QPoint> menuAt_; // global
};

} // namespace sinuet
