#include "PictureWidget.h"

#include "core/Keys.h"
#include "render/QtColour.h"

#include <cmath>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QList>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace sinuet {

namespace {

// A screen reader meets a picture as an image, with its name and description,
// not as a nameless filler.
class PictureInterface final : public QAccessibleWidget {
public:
    explicit PictureInterface(PictureWidget *picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        auto *picture = static_cast<PictureWidget *>(widget());
        if (t == QAccessible::Description && picture->describe)
            return picture->describe();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *pictureInterface(const QString &, QObject *object)
{
    if (auto *picture = qobject_cast<PictureWidget *>(object))
        return new PictureInterface(picture);
    return nullptr;
}

} // namespace

PictureWidget::PictureWidget(QSize sizeDip, double xTwipsPerUnit, double yTwipsPerUnit, QWidget *parent)
    : QWidget(parent), canvas_(sizeDip, xTwipsPerUnit, yTwipsPerUnit), designedSize_(sizeDip),
      designedXTwips_(xTwipsPerUnit), designedYTwips_(yTwipsPerUnit)
{
    static const bool installed = [] {
        QAccessible::installFactory(pictureInterface);
        return true;
    }();
    Q_UNUSED(installed);
    canvas_.setLineWidth(lineWidth());
    // A click on the picture takes the keyboard from the boxes, for the keys that
    // act on the picture (a step, a copy).
    setFocusPolicy(Qt::ClickFocus);
    // The picture is opaque and repaints what it covers: no background erase, no
    // flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    canvas_.onDirty = [this] { schedulePresent(); };
}

void PictureWidget::schedulePresent()
{
    if (presentPending_)
        return;
    presentPending_ = true;
    // After the calls of this tick: the frame is drawn once, then only what changed
    // is repainted.
    QMetaObject::invokeMethod(this, [this] { present(); }, Qt::QueuedConnection);
}

void PictureWidget::present()
{
    presentPending_ = false;
    if (!isVisible() || window()->isMinimized())
        return; // drawn when shown again, whole
    canvas_.setDevicePixelRatio(devicePixelRatioF());
    canvas_.settle();
    updateDamage({});
}

// The DIPs that hold a rectangle of device pixels.
static QRect dipsHolding(const QRect &px, double dpr)
{
    return QRectF(px.x() / dpr, px.y() / dpr, px.width() / dpr, px.height() / dpr).toAlignedRect();
}

void PictureWidget::updateDamage(const QRegion &painting)
{
    const double dpr = canvas_.devicePixelRatio();
    for (const QRect &r : canvas_.takeDamage()) {
        const QRect dips = dipsHolding(r, dpr);
        if (painting.isEmpty() || !QRegion(dips).subtracted(painting).isEmpty())
            update(dips);
    }
}

void PictureWidget::descriptionChanged()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

namespace {
bool thick = false;
}

void PictureWidget::setThickLines(bool on)
{
    if (on == thick)
        return;
    thick = on;
    for (QWidget *w : QApplication::allWidgets())
        if (auto *picture = qobject_cast<PictureWidget *>(w)) {
            picture->canvas_.setLineWidth(picture->lineWidth());
            picture->update();
        }
}

bool PictureWidget::thickLines()
{
    return thick;
}

double PictureWidget::lineWidth() const
{
    return std::max(1.0, scale_) * (thick ? 2.0 : 1.0);
}

void PictureWidget::setContentScale(double scale)
{
    if (!(scale > 0) || scale == scale_)
        return;
    scale_ = scale;
    canvas_.setLineWidth(lineWidth());
    canvas_.setTwipsPerUnit(designedXTwips_ * scale, designedYTwips_ * scale);
    if (!followsSize_)
        canvas_.resize(
            QSize(int(std::lround(designedSize_.width() * scale)), int(std::lround(designedSize_.height() * scale))));
}

QImage PictureWidget::pictureImage(double dpr)
{
    // Drawn at the designed size however the window is shown: the full detail.
    const double ratio = dpr / scale_;
    // A picture that keeps its size is as designed; one that follows its window's
    // size is as large as it is shown, at the designed scale.
    const QSizeF size = followsSize_ ? QSizeF(canvas_.sizeDip()) / scale_ : QSizeF(designedSize_);
    QImage image(QSize(int(std::ceil(size.width() * dpr - 1e-6)), int(std::ceil(size.height() * dpr - 1e-6))),
                 QImage::Format_RGB32);
    // At the design's scale, its lines at the design's width.
    canvas_.renderInto(image, QPointF(0, 0), ratio, thick ? 2.0 : 1.0);
    image.setDevicePixelRatio(dpr);
    return image;
}

void PictureWidget::contextMenuEvent(QContextMenuEvent *event)
{
    if (!onContextMenu) {
        event->ignore();
        return;
    }
    event->accept();
    onContextMenu(event->globalPos());
}

QImage PictureWidget::grabWindow(QWidget *window)
{
    const double dpr = window->devicePixelRatioF();
    // The windows are opaque: RGB, which a PNG file takes as it is.
    QImage image(QSize(int(std::ceil(window->width() * dpr)), int(std::ceil(window->height() * dpr))),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    const QList<PictureWidget *> pictures = window->findChildren<PictureWidget *>();
    for (PictureWidget *p : pictures)
        p->directTarget_ = &image;
    window->render(&image);
    for (PictureWidget *p : pictures)
        p->directTarget_ = nullptr;
    return image;
}

void PictureWidget::paintEvent(QPaintEvent *event)
{
    if (directTarget_) {
        const double dpr = directTarget_->devicePixelRatio();
        const QPointF origin = QPointF(mapTo(window(), QPoint(0, 0))) * dpr;
        canvas_.renderInto(*directTarget_, origin, dpr);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    canvas_.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(this);
    const double dpr = canvas_.devicePixelRatio();
    const QRect pictureRect(QPoint(0, 0), canvas_.sizeDip());
    if (!paintDirectly(painter, event->region())) {
        const QImage &image = canvas_.image();
        // Whatever changed since the last present and lies outside this paint
        // comes in the next one.
        updateDamage(event->region());
        // Only the rectangles asked for: the picture is opaque and kept whole.
        for (const QRect &r : event->region()) {
            const QRect dip = r & pictureRect;
            if (dip.isEmpty())
                continue;
            painter.drawImage(QRectF(dip), image,
                              QRectF(dip.x() * dpr, dip.y() * dpr, dip.width() * dpr, dip.height() * dpr));
        }
    }
    // Beyond the picture (a window enlarged after loading) shows the back colour.
    const QRegion rest = event->region().subtracted(pictureRect);
    for (const QRect &r : rest)
        painter.fillRect(r, toQColor(canvas_.BackColor()));
    lastPaintNs_ = clock.nsecsElapsed();
}

bool PictureWidget::paintDirectly(QPainter &painter, const QRegion &painting)
{
    // The window's own pixels, when the painter writes into an image at whole
    // device pixels: the picture is drawn there from its calls, with no picture
    // image and no copy.
    QPaintDevice *device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return false;
    const QTransform t = painter.deviceTransform();
    const double dpr = canvas_.devicePixelRatio();
    const bool wholePixels = t.type() <= QTransform::TxScale && t.m11() == dpr && t.m22() == dpr
        && t.dx() == std::round(t.dx()) && t.dy() == std::round(t.dy());
    // What Qt lets this paint write, in the device's pixels.
    const QRegion allowed = painter.paintEngine()->systemClip();
    if (!wholePixels || allowed.isEmpty())
        return false;
    const QPoint origin(int(t.dx()), int(t.dy()));
    std::vector<QRect> region;
    region.reserve(std::size_t(allowed.rectCount()));
    for (const QRect &r : allowed)
        region.push_back(r.translated(-origin));
    // Whatever changed since the last present and lies outside this paint comes
    // in the next one.
    canvas_.settle();
    updateDamage(painting);
    return canvas_.paintInto(*static_cast<QImage *>(device), origin, region);
}

void PictureWidget::resizeEvent(QResizeEvent *event)
{
    if (followsSize_ && !event->size().isEmpty())
        canvas_.resize(event->size());
    QWidget::resizeEvent(event);
}

void PictureWidget::deliver(const MouseHandler &handler, QMouseEvent *event)
{
    if (!handler)
        return;
    const QPointF p = event->position();
    const int button = event->type() == QEvent::MouseMove ? int(event->buttons()) : int(event->button());
    handler(button, shiftStateOf(event->modifiers()), float(canvas_.toLogicalX(p.x())),
            float(canvas_.toLogicalY(p.y())));
}

void PictureWidget::mousePressEvent(QMouseEvent *event)
{
    deliver(onMouseDown, event);
}

void PictureWidget::mouseMoveEvent(QMouseEvent *event)
{
    deliver(onMouseMove, event);
}

void PictureWidget::mouseReleaseEvent(QMouseEvent *event)
{
    deliver(onMouseUp, event);
}

} // namespace sinuet
