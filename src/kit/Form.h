#pragma once

#include "core/Colour.h"
#include "core/Lesson.h"
#include "core/Text.h"
#include "core/ValueTable.h"

#include <QFont>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QVariant>

#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QKeyEvent;
class QPushButton;

namespace sinuet {

class PictureWidget;
class WindowRegistry;

// Base of every window of the program: a default button pressed by Enter and a
// cancel button pressed by Escape, the designed size in twips, and a load handler
// the registry runs once, before the window is first shown.
class Form : public QMainWindow {
    Q_OBJECT

public:
    Form(QString name, QSize clientTwips);

    virtual void Form_Load() {}

    void setDefaultButton(QPushButton *button);
    void setCancelButton(QPushButton *button);
    QPushButton *defaultButton() const { return defaultButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }

    QSize clientTwips() const { return clientTwips_; }
    // The outer size in twips: the designed client area and a nominal frame, menu
    // and caption. Fixed, so that a window computes the same picture on every
    // screen and window manager.
    int outerWidthTwips() const;
    int outerHeightTwips() const;
    // The outer size in twips of this window maximised: the screen's available
    // area, which a maximised window fills, known before it is first shown.
    double maximisedWidthTwips() const;
    double maximisedHeightTwips() const;
    // Opens maximised, at its designed size (and menu bar) when restored.
    void openMaximised();
    bool opensMaximised() const { return opensMaximised_; }

    // A window-level value by name (a 16-bit boolean as -1 or 0; an array member
    // as "A(2)"); invalid for a name the window does not have. Each window declares
    // its values once, in its table.
    QVariant windowValue(const QString &name) const { return values_.get(name); }
    const ValueTable &values() const { return values_; }

    // The picture a module window draws on, as its central widget: the designed
    // client size, mapped by the window's twips per logical unit, drawn in black on
    // the given back colour. With `followsSize` it covers the whole window whatever
    // its size (the windows that open maximised), behind the controls.
    PictureWidget *addPicture(double xTwipsPerUnit, Colour back, bool followsSize);

    // What the close box does; by default the window closes.
    std::function<void()> onCloseBox;

    // Draws the in-between frame at a fraction (0 to 1) of the step after the
    // last tick, in the windows that animate: false when the display would draw
    // none now.
    std::function<bool(double fraction)> drawInBetween;

    // Runs after a change of language has shown the window's kept texts again: a
    // window shows there what it composes itself.
    std::function<void()> onLanguageChange;

    // Lessons, in the module windows: the window's set-up as it stands, and a
    // set-up given to the window as it opened.
    std::function<Lesson()> keepLesson;
    std::function<void(const Lesson &)> takeLesson;
    // What in a lesson the window cannot take (a control's value of the wrong
    // kind), said with the key; empty when it can take it all.
    std::function<Text(const Lesson &)> lessonFault;

    // Keys no control took (a box keeps its own arrows and copy): true when
    // handled.
    std::function<bool(QKeyEvent *)> onKey;

    // Shows the window's client area `scale` times its designed size: controls,
    // fonts and pictures together; the pictures' logical units, and so every
    // window-level value, stay as designed. 1 shows it as designed.
    void setContentScale(double scale);
    double contentScale() const { return scale_; }
    // Twips of the design as pixels at the content scale.
    int toPixels(double twips) const { return int(std::lround(twips / 15.0 * scale_)); }
    // `stop` takes the focus with Tab right after `after`, wherever it stands (the
    // picture, after the run buttons).
    void setTabStopAfter(QWidget *stop, QWidget *after);

    // Full screen on and off (F11); a window of fixed layout is scaled to fill it.
    void toggleFullScreen();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

protected:
    ValueTable values_;

private:
    int menuHeight() const;
    // The client area's size as designed, taken before the first scaling.
    void recordDesignedSize();
    // The scale at which the window fits the available area of its screen.
    double fittingScale() const;
    void fitToScreen();
    // Tab order and accessible names, once the controls stand where they go.
    void arrangeLater();
    bool arrangePending_ = false;

    QSize clientTwips_;
    double scale_ = 1.0;
    bool fitted_ = false;
    QSize fixedClient_;              // the designed size of a client area of fixed size
    bool opensMaximised_ = false;    // its layout follows the screen; never scaled to fill
    std::optional<QPoint> placedAt_; // where the window was when last hidden
    bool returning_ = false;         // shown again, not yet activated
    Qt::WindowStates beforeFullScreen_;
    // The client area's widgets as designed: their geometry and any font of their
    // own, recorded before the first scaling.
    struct Designed {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font; // as designed; set for the widget itself at each scale
    };
    std::vector<Designed> designed_;
    QSize designedSize_;
    std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> tabStopsAfter_;
    QPushButton *defaultButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
};

} // namespace sinuet
