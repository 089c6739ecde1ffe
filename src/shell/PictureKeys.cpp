/*
 * Gives the picture a keyboard cursor: an event filter on the picture turns it on or off according
 * to how focus arrives, and while it is on, takes the arrows, Home, End, P, Delete, Enter, Escape,
 * M and S before the window. The cursor is kept as a fraction of a span (the client's wave span,
 * else the picture's logical width) and is turned into logical x and then into pixels for its
 * mark. Probe work goes through RunControl's ProbeSet and ProbeTools, measuring goes through the
 * client, and every outcome is announced as text. A picked probe follows the cursor until Enter
 * drops it or Escape returns it to where it was picked.
 */
#include "PictureKeys.h"

#include "kit/Announcer.h"
#include "kit/Form.h"
#include "render/PictureWidget.h"
#include "shell/ProbeTools.h"
#include "shell/Probes.h"
#include "shell/RunControl.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace sinuet {

namespace {

// The cursor: a line across the picture, dark between two light edges so that it
// shows on any colour the waves are drawn in.
class CursorMark final : public QWidget {
public:
    // Transparent to the mouse and never focused, so clicks and Tab still reach the picture;
    // hidden until placeMark shows it.
    explicit CursorMark(QWidget *picture) : QWidget(picture)
    {
        setObjectName(QStringLiteral("cursor"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const int mid = width() / 2;
        // The whole strip is white, then a navy band about a third of its width is painted near
        // its middle.
        painter.fillRect(QRect(0, 0, width(), height()), Qt::white);
        painter.fillRect(QRect(mid - std::max(1, width() / 6), 0, std::max(1, width() / 3), height()),
                         QColor(0x00, 0x00, 0x80));
    }
};

} // namespace

PictureKeys::PictureKeys(Form &window, RunControl &run, PictureWidget &picture)
    : QObject(&picture), window_(window), run_(run), picture_(picture)
{
    // StrongFocus lets Tab reach the picture; the filter sees its focus, mouse, resize and key
    // events first; its tab stop follows cmdLenta when there is one, else cmdPara.
    picture_.setFocusPolicy(Qt::StrongFocus);
    picture_.installEventFilter(this);
    mark_ = new CursorMark(&picture_);
    window_.setTabStopAfter(&picture_, run_.cmdLenta ? run_.cmdLenta : run_.cmdPara);
}

PictureKeys::~PictureKeys() = default;

// The wave's span is used only when both ends are finite; otherwise the span runs from 0 to the
// logical x of the last pixel column.
std::pair<double, double> PictureKeys::span() const
{
    if (const auto wave = run_.client().waveSpan(); wave && std::isfinite(wave->first) && std::isfinite(wave->second))
        return *wave;
    return {0.0, picture_.canvas().toLogicalX(std::max(0, picture_.width() - 1))};
}

// For example a span of 0 to 10 with fraction 0.25 gives 2.5.
double PictureKeys::cursorX() const
{
    const auto [first, last] = span();
    return first + fraction_ * (last - first);
}

// Logical x times twips per unit gives twips; 15 twips make one pixel at 96 dpi.
double PictureKeys::cursorDip() const
{
    return cursorX() * picture_.canvas().xTwipsPerUnit() / 15.0;
}

bool PictureKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &picture_)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn: {
        // From the keyboard: the cursor. Back from a menu or another window: as it was.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Mouse focus hides the cursor; focus back from a popup or on window activation leaves it
        // as it was; any other reason, such as Tab, shows it.
        if (reason == Qt::MouseFocusReason)
            setActive(false);
        else if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            setActive(true);
        break;
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            setActive(false);
        break;
    }
    case QEvent::MouseButtonPress: setActive(false); break;
    case QEvent::Resize: placeMark(); break;
    case QEvent::KeyPress:
        // Keys count only while the cursor shows; a handled key is accepted and stopped, any other
        // goes on to the picture and the window.
        if (active_ && key(static_cast<QKeyEvent *>(event))) {
            event->accept();
            return true;
        }
        break;
    default: break;
    }
    return false;
}

void PictureKeys::setActive(bool on)
{
    active_ = on;
    // A picked probe is dropped where it stands, not put back.
    if (!on)
        picked_.reset();
    placeMark();
}

void PictureKeys::placeMark()
{
    if (!mark_)
        return;
    if (!active_) {
        mark_->hide();
        return;
    }
    // Three design pixels wide, at the window's scale.
    const int w = std::max(3, int(std::lround(3 * window_.contentScale())) | 1);
    // Clamped so a wild span cannot overflow the conversion to int.
    const int x = int(std::lround(std::clamp(cursorDip(), -1.0e6, 1.0e6)));
    mark_->setGeometry(x - w / 2, 0, w, picture_.height());
    mark_->show();
    mark_->lower(); // under the controls, as the probes' marks
}

QString PictureKeys::placeSaid(double x) const
{
    if (ProbeTools *tools = run_.probeTools())
        return tools->placeSaid(x);
    return run_.client().probePlace(x, u'.');
}

std::optional<std::size_t> PictureKeys::probeHere() const
{
    const ProbeSet *probes = run_.probes();
    if (!probes)
        return std::nullopt;
    // Probes are compared with the cursor in pixels, within the larger of 2 and half a percent of
    // the width (8 on a 1600-pixel picture); the nearest wins, a tie going to the later probe.
    const double perUnit = picture_.canvas().xTwipsPerUnit() / 15.0;
    const double cursor = cursorDip();
    const double near = std::max(2.0, picture_.width() * 0.005);
    std::optional<std::size_t> found;
    double best = near;
    for (std::size_t i = 0; i < probes->probes().size(); ++i) {
        const double d = std::abs(probes->probes()[i].x * perUnit - cursor);
        if (d <= best) {
            best = d;
            found = i;
        }
    }
    return found;
}

void PictureKeys::say(const QString &text)
{
    kit::announce(&picture_, text, QStringLiteral("cursor"));
}

void PictureKeys::moveTo(double fraction)
{
    // With a picked probe, it moves with the cursor and only its place is said; otherwise a
    // running measure follows the cursor, and a probe under the cursor is named after the place.
    fraction_ = std::clamp(fraction, 0.0, 1.0);
    placeMark();
    const double x = cursorX();
    RunClient &client = run_.client();
    if (picked_ && run_.probes()) {
        run_.probes()->move(*picked_, x);
        say(tr("Sonda %1 a %2").arg(*picked_ + 1).arg(placeSaid(x)).shown());
        return;
    }
    if (client.measuring())
        client.measureTo(x);
    QString said = placeSaid(x);
    if (const auto here = probeHere())
        said += tr(", sonda %1").arg(*here + 1).shown();
    say(said);
}

bool PictureKeys::key(QKeyEvent *event)
{
    // The keypad flag is ignored, so keypad arrows and Enter count as plain.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = mods == Qt::NoModifier;
    ProbeSet *probes = run_.probes();
    ProbeTools *tools = run_.probeTools();
    RunClient &client = run_.client();
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        if (!plain && mods != Qt::ShiftModifier)
            return false;
        // For example fraction 0.5 with Shift+← becomes 0.4; moveTo clamps to 0 and 1.
        const double step = mods == Qt::ShiftModifier ? 0.1 : 0.01;
        moveTo(fraction_ + (event->key() == Qt::Key_Left ? -step : step));
        return true;
    }
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!plain)
            return false;
        moveTo(event->key() == Qt::Key_Home ? 0.0 : 1.0);
        return true;
    case Qt::Key_P:
        // Refused while a probe is picked. Without probe tools the client places it, and an empty
        // answer means the picture has none; with them the new probe's number is the set's size.
        if (!plain || picked_)
            return false;
        if (!tools) {
            const QString done = client.putAt(cursorX());
            say(done.isEmpty() ? tr("Aquesta imatge no té sondes").shown() : done);
            return true;
        }
        if (tools->put(cursorX()))
            say(tr("Sonda %1 a %2").arg(probes->probes().size()).arg(placeSaid(cursorX())).shown());
        else
            say(tr("Ja hi ha tres sondes: treu-ne una amb Supr").shown());
        return true;
    case Qt::Key_Delete:
        if (!plain || !probes)
            return false;
        if (const auto here = probeHere()) {
            // The pick is dropped first so picked_ never names a removed probe.
            picked_.reset();
            probes->remove(*here);
            say(tr("Sonda %1 treta").arg(*here + 1).shown());
        } else {
            say(tr("No hi ha cap sonda al cursor").shown());
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!plain)
            return false;
        // Enter first marks a measure point, else drops a picked probe, else picks the one at the
        // cursor; with none of these it goes to the window.
        if (client.measuring()) {
            say(client.measurePoint(cursorX()));
            return true;
        }
        if (picked_) {
            say(tr("Sonda %1 deixada a %2").arg(*picked_ + 1).arg(placeSaid(cursorX())).shown());
            picked_.reset();
            return true;
        }
        if (const auto here = probeHere()) {
            picked_ = here;
            // Kept so Escape can put the probe back.
            pickedFrom_ = probes->probes()[*here].x;
            say(tr("Sonda %1 agafada: mou-la amb les fletxes i prem Retorn per deixar-la").arg(*here + 1).shown());
            return true;
        }
        return false; // the window's default button
    case Qt::Key_Escape:
        if (!plain)
            return false;
        // A first point of a measure let go, as a picked probe is put back.
        if (client.measuring() && client.cancelMeasure()) {
            say(tr("Primer punt descartat").shown());
            return true;
        }
        if (!picked_ || !probes)
            return false;
        probes->move(*picked_, pickedFrom_);
        // The cursor follows the probe back, for example span 0 to 10 and place 3 give fraction
        // 0.3; skipped when the span is empty or reversed.
        if (const auto [first, last] = span(); last > first)
            fraction_ = std::clamp((pickedFrom_ - first) / (last - first), 0.0, 1.0);
        placeMark();
        say(tr("Sonda %1 tornada a %2").arg(*picked_ + 1).arg(placeSaid(pickedFrom_)).shown());
        picked_.reset();
        return true;
    case Qt::Key_M:
        // A window that cannot measure answers false, and the key is left to it.
        if (!plain || !client.toggleMeasuring())
            return false;
        say(client.measuring() ? tr("Mesurar: prem Retorn al primer punt i al segon").shown()
                               : tr("Sense mesurar").shown());
        return true;
    case Qt::Key_S:
        if (!plain)
            return false;
        // Sampled first so the readings are current even while paused.
        run_.sampleProbesNow();
        say(tools ? tools->readingsSaid() : tr("Aquesta imatge no té sondes").shown());
        return true;
    default: return false;
    }
}

} // namespace sinuet
