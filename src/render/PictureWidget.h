#pragma once

#include "render/PictureCanvas.h"

#include <QRegion>
#include <QWidget>

#include <functional>

namespace sinuet {

// A window's client area: shows its picture and reports mouse events in
// logical units. The window's controls are its children and stand over the picture.
class PictureWidget final : public QWidget {
    Q_OBJECT

public:
    // Button (1 left, 2 right, 4 middle; the buttons held for a move), shift state
    // (1 Shift, 2 Ctrl, 4 Alt), x, y in logical units.
    using MouseHandler = std::function<void(int button, int shift, float x, float y)>;

    PictureWidget(QSize sizeDip, double xTwipsPerUnit, double yTwipsPerUnit, QWidget *parent = nullptr);

    PictureCanvas &canvas() { return canvas_; }

    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;

    // What a screen reader reads as the picture's description, asked afresh each
    // time it is read (a stale one would mislead); none when empty.
    std::function<QString()> describe;
    // Tells a screen reader that the description changed (a start, a pause, a
    // stop), so that it reads it again.
    void descriptionChanged();

    QSize sizeHint() const override { return canvas_.sizeDip(); }

    // The picture takes the widget's size whenever it changes (a window that
    // opens maximised and draws over its whole area); by default it keeps the
    // size it was made with.
    void setFollowsSize(bool follows) { followsSize_ = follows; }

    // Shown `scale` times its designed size (a window scaled to fit a screen): the
    // logical units, and so every figure drawn, stay as designed.
    void setContentScale(double scale);
    double contentScale() const { return scale_; }

    // Lines and outlines twice as wide in every picture ("Línies gruixudes", for a
    // projector at the back of a class); otherwise a design pixel at the window's
    // scale (at least one DIP).
    static void setThickLines(bool on);
    static bool thickLines();
    // The width its lines are drawn at on screen, in DIPs.
    double lineWidth() const;

    // The picture alone at its designed size, at `dpr` pixels per DIP.
    QImage pictureImage(double dpr);

    // Asked for a context menu (the right button, or the menu key) at a global
    // position.
    std::function<void(QPoint globalPos)> onContextMenu;

    // A change of the picture still waits to be shown.
    bool presentPending() const { return presentPending_; }
    // How long the last paint of the picture took, in nanoseconds: what one more
    // frame would cost to show.
    qint64 lastPaintNsecs() const { return lastPaintNs_; }

    // An image of `window` as shown, at the pixel ratio of its screen, its pictures
    // drawn straight into it rather than copied from pictures of their own.
    static QImage grabWindow(QWidget *window);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void schedulePresent();
    void present();
    // Asks for a repaint of what the picture changed, but what `painting` (a paint
    // under way) already covers.
    void updateDamage(const QRegion &painting);
    void deliver(const MouseHandler &handler, QMouseEvent *event);
    // Paints the picture straight into the window's pixels, when the painter
    // writes into an image at whole device pixels; false when it does not.
    bool paintDirectly(QPainter &painter, const QRegion &painting);

    PictureCanvas canvas_;
    bool followsSize_ = false;
    QImage *directTarget_ = nullptr; // while grabWindow draws into it
    double scale_ = 1.0;
    bool presentPending_ = false;
    qint64 lastPaintNs_ = 0;
    // As made: the picture's size and mapping at a scale of 1.
    QSize designedSize_;
    double designedXTwips_;
    double designedYTwips_;
};

} // namespace sinuet
