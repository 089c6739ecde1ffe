#include "ProbeTools.h"

#include "kit/Announcer.h"
#include "kit/Form.h"
#include "kit/MessageBox.h"
#include "kit/Scale.h"
#include "kit/Translation.h"
#include "render/PictureWidget.h"
#include "render/QtColour.h"
#include "shell/ClassroomTools.h"
#include "shell/ImageFile.h"
#include "shell/ProbeChart.h"
#include "shell/Probes.h"
#include "shell/RunControl.h"
#include "shell/ToolWindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace sinuet {

// A probe's mark on the picture: a dashed line across it in the probe's colour,
// with its number. Stands under the window's controls; dragged sideways, it moves
// the probe, unless the window uses the mouse itself, when the press goes on to
// the picture.
class ProbeMarker final : public QWidget {
public:
    // Its width at the design's scale; the window's scale makes it wider, lines,
    // tag and number alike.
    static constexpr int designWidth = 15;
    void setScale(double k)
    {
        const int w = std::max(designWidth, int(std::lround(designWidth * k)));
        if (w != width) {
            width = w;
            scale_ = double(w) / designWidth;
            update();
        }
    }
    int width = designWidth;

    ProbeMarker(QWidget *picture, std::function<bool()> usesMouse, std::function<void(int xDip)> dragged)
        : QWidget(picture), usesMouse_(std::move(usesMouse)), dragged_(std::move(dragged))
    {
        setObjectName(QStringLiteral("sonda"));
        setFocusPolicy(Qt::NoFocus);
    }

    void set(int number, Colour colour)
    {
        if (number == number_ && colour == colour_)
            return;
        number_ = number;
        colour_ = colour;
        kit::setToolTip(this, translatable("ProbeTools", "Sonda %1: arrossega-la per moure-la").arg(number));
        update();
    }
    // The tag, in this mark's coordinates.
    QRect tagRect() const { return QRect(0, tagAt_ - width / 2 - 1, width, width + 2); }
    // Where the tag with the number stands, from the top.
    void setTagAt(int y)
    {
        if (y != tagAt_) {
            tagAt_ = y;
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor colour = toQColor(colour_);
        const double mid = width / 2.0;
        painter.setPen(QPen(colour, 2 * scale_, Qt::DashLine));
        painter.drawLine(QPointF(mid, 0), QPointF(mid, height()));
        const QRectF tag(0.5, tagAt_ - mid + 0.5, width - 1, width - 1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(tag);
        painter.setPen(Qt::white);
        QFont f = font();
        f.setBold(true);
        f.setPixelSize(std::max(10, int(std::lround(10 * scale_))));
        painter.setFont(f);
        painter.drawText(tag, Qt::AlignCenter, QString::number(number_));
    }
    // Whether a point (in this mark's coordinates) is on its numbered tag.
    double scale_ = 1;
    bool onTag(QPointF p) const { return p.x() >= 0 && p.x() <= width && std::abs(p.y() - tagAt_) <= width / 2.0 + 1; }
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton || usesMouse_()) {
            event->ignore(); // the picture's (the measuring tool's, the menu's)
            return;
        }
        // Marks at the same place stand over one another, each the picture's
        // height: the press takes the one whose tag is under the pointer, not
        // the one on top.
        const QPointF inParent = mapToParent(event->position());
        target_ = this;
        if (!onTag(event->position()))
            for (QObject *o : parentWidget()->children())
                if (auto *m = dynamic_cast<ProbeMarker *>(o); m && m != this && m->isVisible()
                    && m->geometry().contains(inParent.toPoint()) && m->onTag(m->mapFromParent(inParent)))
                    target_ = m;
        dragging_ = true;
        grab_ = int(std::lround(target_->mapFromParent(inParent).x())) - width / 2;
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!dragging_ || !target_) {
            event->ignore();
            return;
        }
        target_->dragged_(int(std::lround(mapToParent(event->position()).x())) - grab_);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (!dragging_) {
            event->ignore();
            return;
        }
        dragging_ = false;
    }

private:
    std::function<bool()> usesMouse_;
    std::function<void(int)> dragged_;
    int number_ = 0;
    Colour colour_ = 0;
    int tagAt_ = 0;
    bool dragging_ = false;
    int grab_ = 0;
    QPointer<ProbeMarker> target_; // the mark a drag moves
};

namespace {

// Watches a widget's events for a callback, leaving them to it.
class Watch final : public QObject {
public:
    Watch(QObject *watched, std::function<void(QEvent *)> seen) : QObject(watched), seen_(std::move(seen))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        seen_(event);
        return false;
    }

private:
    std::function<void(QEvent *)> seen_;
};

constexpr int chartMargin = 8;   // from the picture's edge
constexpr int controlMargin = 6; // from any control

} // namespace

ProbeTools::ProbeTools(Form &window, RunClient &client, PictureWidget &picture, ProbeSet &probes,
                       ClassroomTools &classroom, int module, bool chartApart, QString timePattern)
    : window_(window), client_(client), picture_(picture), probes_(probes), classroom_(classroom), module_(module),
      chartApart_(chartApart), timePattern_(std::move(timePattern))
{
    chart_ = new ProbeChart(probes_, &picture_);
    chart_->hide();
    chart_->describe = [this] { return readingsSaid(); };

    QMenu *menu = classroom_.pictureMenu;
    menu->addSeparator();
    actPosaSonda = menu->addAction(QString(), [this] {
        const QPoint at = classroom_.menuAt();
        const double x = picture_.canvas().toLogicalX(at.x());
        // Said where it went: from the keyboard the menu opens by the focused
        // control, not where the user looked.
        if (put(x))
            kit::announce(&picture_, tr("Sonda %1 a %2").shown().arg(probes_.probes().size()).arg(placeSaid(x)));
    });
    actPosaSonda->setObjectName(QStringLiteral("actPosaSonda"));
    kit::setCaption(actPosaSonda, tr("Posa una sonda aquí"));
    actTreuSondes = menu->addAction(QString(), [this] {
        removeAll();
        kit::announce(&picture_, tr("Sondes tretes").shown());
    });
    kit::setCaption(actTreuSondes, tr("Treu les sondes"));
    actTreuSondes->setObjectName(QStringLiteral("actTreuSondes"));
    actCopiaDades = menu->addAction(QString(), [this] { copyData(); });
    kit::setCaption(actCopiaDades, tr("Copia les dades"));
    actCopiaDades->setObjectName(QStringLiteral("actCopiaDades"));
    actDesaDades = menu->addAction(QString(), [this] { saveDataAs(); });
    kit::setCaption(actDesaDades, tr("Desa les dades…"));
    actDesaDades->setObjectName(QStringLiteral("actDesaDades"));
    enableItems();

    connections_.push_back(QObject::connect(&probes_, &ProbeSet::changed, chart_, [this] { update(); }));
    watches_.push_back(new Watch(&picture_, [this](QEvent *e) {
        if (e->type() == QEvent::Resize && !probes_.empty())
            update();
    }));
}

// What calls back into this goes with it.
ProbeTools::~ProbeTools()
{
    for (const QMetaObject::Connection &c : connections_)
        QObject::disconnect(c);
    for (const QPointer<QObject> &w : watches_)
        delete w.data();
    for (ProbeMarker *m : markers_)
        delete m;
    delete chart_;
    delete apart_.data();
}

QString ProbeTools::placeSaid(double x) const
{
    const QString decimal = QLocale().decimalPoint();
    return client_.probePlace(x, decimal.isEmpty() ? QChar(u'.') : decimal.front());
}

QString ProbeTools::readingsSaid() const
{
    if (probes_.empty())
        return tr("Cap sonda").shown();
    QStringList lines;
    for (std::size_t i = 0; i < probes_.probes().size(); ++i)
        lines << tr("%1, a %2, %3")
                     .shown()
                     .arg(chart_->valueLine(i).simplified(), placeSaid(probes_.probes()[i].x), chart_->periodLine(i));
    return lines.join(QStringLiteral(". "));
}

bool ProbeTools::put(double x)
{
    return probes_.add(x);
}

void ProbeTools::removeAll()
{
    probes_.clear();
}

QString ProbeTools::unit() const
{
    return client_.probeUnit();
}

QString ProbeTools::timeUnit() const
{
    // As the time's read-out shows it (Module 1's electromagnetic waves run in ns).
    const QString shown = client_.suffix().trimmed();
    return shown.isEmpty() ? QStringLiteral("s") : shown;
}

QWidget *ProbeTools::chartWindow() const
{
    return chart_->window();
}

void ProbeTools::enableItems()
{
    bool read = false;
    for (const ProbeSet::Probe &p : probes_.probes())
        read = read || !p.readings.empty();
    actPosaSonda->setEnabled(probes_.probes().size() < std::size_t(ProbeSet::maxProbes));
    actTreuSondes->setEnabled(!probes_.empty());
    actCopiaDades->setEnabled(read);
    actDesaDades->setEnabled(read);
}

void ProbeTools::update()
{
    enableItems();
    placeMarkers();
    if (probes_.empty()) {
        chart_->hide();
        if (apart_)
            apart_->hide();
        return;
    }
    chart_->setUnits(timeUnit(), client_.probeSymbol(), unit());
    placeChart();
    chart_->refresh();
}

void ProbeTools::placeMarkers()
{
    const auto &probes = probes_.probes();
    while (markers_.size() > probes.size()) {
        delete markers_.back();
        markers_.pop_back();
    }
    while (markers_.size() < probes.size()) {
        const std::size_t index = markers_.size();
        auto *m = new ProbeMarker(
            &picture_, [this] { return client_.usesMouse(); },
            [this, index](int xDip) {
                const int clamped = std::clamp(xDip, 0, std::max(0, picture_.width() - 1));
                probes_.move(index, picture_.canvas().toLogicalX(clamped));
            });
        m->lower(); // under the controls
        markers_.push_back(m);
    }
    const double perUnit = picture_.canvas().xTwipsPerUnit() / 15.0;
    for (std::size_t i = 0; i < probes.size(); ++i) {
        ProbeMarker *m = markers_[i];
        m->set(int(i) + 1, probes[i].colour);
        const double xDip = probes[i].x * perUnit;
        // A probe off the picture has no mark to show (nor to drag).
        if (!(xDip >= 0 && xDip <= picture_.width())) {
            m->hide();
            continue;
        }
        m->setScale(kit::scaleOf(&picture_) * (PictureWidget::thickLines() ? 1.5 : 1.0));
        m->setGeometry(int(std::lround(xDip)) - m->width / 2, 0, m->width, picture_.height());
        // Below the middle, where the waves seldom reach, stacked upward so that
        // marks close together keep their numbers apart and clear of the controls
        // along the foot.
        m->setTagAt(picture_.height() * 7 / 10 - int(i) * (m->width + 2));
        m->setCursor(client_.usesMouse() ? Qt::ArrowCursor : Qt::SizeHorCursor);
        m->show();
    }
}

std::vector<QRect> ProbeTools::taken(bool band) const
{
    // The controls the chart must leave clear.
    std::vector<QRect> out;
    for (QObject *o : picture_.children()) {
        auto *w = qobject_cast<QWidget *>(o);
        // The keyboard's cursor passes over anything, as a mark's line does.
        if (!w || w == chart_ || w->isHidden() || w->isWindow() || w->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        // A mark's dashed line may pass under the chart; its numbered tag may not.
        if (auto *m = dynamic_cast<ProbeMarker *>(w)) {
            const QRect tag = m->tagRect().translated(m->pos());
            out.push_back(tag.adjusted(-controlMargin, -controlMargin, controlMargin, controlMargin));
            continue;
        }
        out.push_back(w->geometry().adjusted(-controlMargin, -controlMargin, controlMargin, controlMargin));
    }
    if (band)
        if (const auto b = bandDip())
            out.push_back(QRect(0, b->top - chartMargin, picture_.width(), b->bottom - b->top + 2 * chartMargin));
    return out;
}

QRect ProbeTools::freeSpot(QSize size, bool band) const
{
    const std::vector<QRect> taken = this->taken(band);
    // Down the right-hand side, the place clear of them all that lies farthest
    // from the middle, where the waves are.
    const int x = picture_.width() - size.width() - chartMargin;
    const int last = picture_.height() - size.height() - chartMargin;
    auto clear = [&](int y) {
        const QRect r(QPoint(x, y), size);
        return std::none_of(taken.begin(), taken.end(), [&r](const QRect &t) { return t.intersects(r); });
    };
    if (x < 0 || last < chartMargin)
        return {};
    std::optional<int> top, foot;
    for (int y = chartMargin; y <= last && !top; y += 4)
        if (clear(y))
            top = y;
    for (int y = last; y >= chartMargin && !foot; y -= 4)
        if (clear(y))
            foot = y;
    if (!top)
        return {};
    const double middle = picture_.height() / 2.0 - size.height() / 2.0;
    const int y = std::abs(*foot - middle) > std::abs(*top - middle) ? *foot : *top;
    return QRect(QPoint(x, y), size);
}

std::optional<ProbeTools::BandDip> ProbeTools::bandDip() const
{
    const std::optional<RunClient::WaveBand> band = client_.waveBand();
    if (!band || !std::isfinite(band->rest) || !std::isfinite(band->reach))
        return std::nullopt;
    // Logical y to DIPs, held within a sensible range of the picture.
    const double perUnit = picture_.canvas().yTwipsPerUnit() / 15.0;
    const double h = picture_.height();
    const auto dip = [&](double y) { return int(std::lround(std::clamp(y * perUnit, -h, 2 * h))); };
    const double reach = std::abs(band->reach);
    return BandDip{dip(band->rest - reach), dip(band->rest + reach), dip(band->rest)};
}

namespace {

// The chart smaller by `f`: its plot shrinks, its legend keeps most of its width.
QSize shrunk(QSize size, double f)
{
    return QSize(int(std::lround(size.width() * std::max(f, 0.85))), int(std::lround(size.height() * f)));
}

constexpr double smallest = 0.6;

} // namespace

QRect ProbeTools::clearSpot(QSize size) const
{
    for (double f : {1.0, 0.9, 0.8, 0.7, smallest})
        if (const QRect spot = freeSpot(shrunk(size, f), true); !spot.isNull())
            return spot;
    return {};
}

QRect ProbeTools::chartSpot() const
{
    const QSize hint = chart_->sizeHint();
    if (const QRect spot = clearSpot(hint); !spot.isNull())
        return spot;
    const auto band = bandDip();
    if (!band)
        return freeSpot(hint);
    // Below the band, never over the rest line: where the controls leave room,
    // from the right; else at the right as high as it goes, even where the
    // picture then cuts it short.
    const QSize size = shrunk(hint, smallest);
    const int below = std::max(band->rest, band->bottom) + chartMargin;
    const std::vector<QRect> controls = taken(false);
    for (int y = below; y + size.height() + chartMargin <= picture_.height(); y += 4)
        for (int x = picture_.width() - size.width() - chartMargin; x >= chartMargin; x -= 8) {
            const QRect r(QPoint(x, y), size);
            if (std::none_of(controls.begin(), controls.end(), [&r](const QRect &t) { return t.intersects(r); }))
                return r;
        }
    const int x = std::max(0, picture_.width() - size.width() - chartMargin);
    const int y = std::min(below, picture_.height() - size.height() - chartMargin);
    return QRect(QPoint(x, std::max(band->rest + chartMargin, y)), size);
}

void ProbeTools::placeChart()
{
    const QRect spot = chartApart_ ? QRect() : chartSpot();
    if (!spot.isNull()) {
        if (chart_->parentWidget() != &picture_) {
            chart_->setParent(&picture_);
            if (apart_)
                apart_->hide();
        }
        chart_->setGeometry(spot);
        chart_->raise();
        chart_->show();
        return;
    }
    showChart();
}

void ProbeTools::showChart()
{
    if (!apart_)
        apart_ = new ToolWindow(&window_, QStringLiteral("frmSondes"), tr("Sondes"), [this] { removeAll(); });
    apart_->setContent(chart_);
    chart_->show(); // hidden with the last probe removed
    if (apart_->isVisible() || apart_->hiddenWithOwner())
        return;
    // Where the screen has no room beside the window, over its picture clear of
    // the wave and its controls, smaller if it must; else clear of the controls
    // only.
    apart_->adjustSize();
    const QSize frame = apart_->frameGeometry().size().expandedTo(apart_->sizeHint());
    QRect over = clearSpot(frame);
    if (over.isNull())
        over = freeSpot(frame);
    if (over.isNull())
        apart_->showBeside();
    else
        apart_->showBeside(picture_.mapToGlobal(over.topLeft()), over.size());
}

QString ProbeTools::dataTable(QChar separator, QChar decimal) const
{
    ProbeSet::TableFormat format;
    format.separator = separator;
    format.decimal = decimal;
    format.timeUnit = timeUnit();
    format.symbol = client_.probeSymbol();
    format.unit = unit();
    format.place = [this](double x, QChar d) { return client_.probePlace(x, d); };
    format.timePattern = timePattern_;
    return probes_.table(format);
}

void ProbeTools::copyData()
{
    const QString decimal = QLocale().decimalPoint();
    QGuiApplication::clipboard()->setText(dataTable(u'\t', decimal.isEmpty() ? QChar(u'.') : decimal.front()));
}

ProbeTools::Csv ProbeTools::usualCsv()
{
    return QLocale().decimalPoint() == QStringLiteral(",") ? Csv::Semicolons : Csv::Commas;
}

QString ProbeTools::suggestedDataName() const
{
    return classroom_.suggestedName(tr("sondes").shown(), QStringLiteral("csv"));
}

void ProbeTools::saveDataAs()
{
    const QStringList kinds = {tr("CSV (comes) (*.csv)").shown(),
                               tr("CSV (punt i coma, coma decimal) (*.csv)").shown()};
    int chosen = usualCsv() == Csv::Semicolons ? 1 : 0;
    const QString path = classroom_.askSavePath(tr("Desa les dades").shown(), suggestedDataName(), kinds, chosen);
    if (!path.isEmpty() && saveData(path, chosen == 1 ? Csv::Semicolons : Csv::Commas))
        classroom_.keepFolderOf(path);
}

bool ProbeTools::saveData(const QString &path, Csv kind)
{
    const QString why =
        writeTextFile((kind == Csv::Semicolons ? dataTable(u';', u',') : dataTable(u',', u'.')).toUtf8(), path);
    if (why.isEmpty())
        return true;
    MsgBox(tr("No s'han pogut desar les dades a «%1»: %2.").arg(shownPath(path)).arg(why));
    return false;
}

} // namespace sinuet
