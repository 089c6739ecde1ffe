#pragma once

#include <QString>

class QAction;
class QImage;
class QKeyEvent;
class QMenu;
class QWidget;

namespace sinuet {

class Form;
class PictureWidget;
class RunControl;
class WindowRegistry;

// For the classroom, beside what a module window itself offers: the picture copied
// (Ctrl+C) or saved as PNG (Ctrl+S), one tick at a time while paused (→), full
// screen (F11), and these in a context menu on the picture, with the choice of
// smooth animation (kept between runs, the same in every window).
class ClassroomTools {
public:
    ClassroomTools(Form &window, RunControl &run, PictureWidget &picture, WindowRegistry &registry, int module);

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

    QMenu *pictureMenu = nullptr;
    QAction *actCopiaImatge = nullptr;
    QAction *actDesaImatge = nullptr;
    QAction *actAvançaPas = nullptr;
    QAction *actPantallaCompleta = nullptr;
    QAction *actAnimacióFluida = nullptr;

private:
    bool classroomKey(QKeyEvent *event);
    QImage pictureImage() const;

    Form &window_;
    RunControl &run_;
    WindowRegistry &registry_;
    int module_;
};

} // namespace sinuet
