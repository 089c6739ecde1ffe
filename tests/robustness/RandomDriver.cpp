/*
 * Drives the application's windows with a seeded random stream of user actions and checks, after
 * each one, rules that must always hold. The actions are timer ticks, window changes, clicks,
 * typed or set text, keys, list and scroll choices, drags and keys on the picture, probe handling,
 * single script lines and lesson save-and-open round trips. run calls step, delivers the posted
 * and deferred-delete events, then calls check; on the first failure it prints the seed, the
 * action number and the last notes. The same seed replays the same actions, because every choice
 * is drawn from rng_ through pick. A temporary directory holds a FIFO, a socket and a symlink that
 * saves are aimed at; groundIntact verifies them, while lessonFault_ and frameChangedState_ carry
 * faults found during an action to the next check.
 */
#include "RandomDriver.h"

#include "app/Windows.h"
#include "automation/ControlActions.h"
#include "automation/ScriptRunner.h"
#include "kit/Controls.h"
#include "kit/Form.h"
#include "kit/MessageBox.h"
#include "kit/Timer.h"
#include "kit/Translation.h"
#include "render/PictureWidget.h"
#include "shell/Application.h"
#include "shell/Lessons.h"
#include "shell/Settings.h"
#include "shell/WindowRegistry.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>
#include <cstdio>
#include <limits>
#include <malloc.h>
#include <unistd.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cstring>

namespace sinuet {
namespace {

// More calls than any tick can make (the heaviest makes some 95 000), and more than
// a user could add between two ticks by dragging the mouse.
constexpr std::size_t maxCallsPerPicture = 400'000;
// How many notes recent_ keeps and prints on a failure; note drops the oldest once there are more.
constexpr std::size_t recentKept = 25;

} // namespace

// Bytes the allocator reports as handed out and not yet freed (mallinfo2's uordblks); run samples
// it for the growth trend.
long long heapInUseBytes()
{
    return static_cast<long long>(mallinfo2().uordblks);
}

// Resident set size: the second field of /proc/self/statm counts resident pages, so it is
// multiplied by the page size. For example, "900 250 ..." with 4096-byte pages gives 1 024 000.
// The result is 0 if the file cannot be opened or has fewer than two fields.
long long residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

// Texts for number boxes: empty and blank strings, lone signs, comma decimals, half-written
// exponents, values past the float and double ranges, subnormals, spellings of NaN and infinity,
// digit runs of 400 and 10 000 characters, non-ASCII digits, hex notations, stray whitespace, and
// numbers just either side of values such as 0.5, 3, 5, 1000, 32767 and 32768.
QStringList RandomDriver::nastyTexts()
{
    return {
        QString(),
        QStringLiteral(" "),
        QStringLiteral("-"),
        QStringLiteral("+"),
        QStringLiteral("."),
        QStringLiteral(","),
        QStringLiteral("1,5"),
        QStringLiteral("2,5"),
        QStringLiteral("1e"),
        QStringLiteral("1e38"),
        QStringLiteral("1e39"),
        QStringLiteral("-1e400"),
        QStringLiteral("1e-320"),
        QStringLiteral("1e308"),
        QStringLiteral("-1e308"),
        QStringLiteral("nan"),
        QStringLiteral("NaN"),
        QStringLiteral("inf"),
        QStringLiteral("-inf"),
        QStringLiteral("Infinity"),
        QStringLiteral("0"),
        QStringLiteral("-0"),
        QStringLiteral("0.0"),
        QStringLiteral("99999999999999999999999999999"),
        QString(400, u'9'),
        QString(10000, u'7'),
        QStringLiteral("ж"),
        QStringLiteral("日本語"),
        QStringLiteral("١٢٣"),
        QStringLiteral("𝟙𝟚"),
        QStringLiteral("3 m"),
        QStringLiteral("0x10"),
        QStringLiteral("&H10"),
        QStringLiteral("\t5"),
        QStringLiteral("5\n"),
        QStringLiteral("1d2"),
        QStringLiteral("--1"),
        QStringLiteral("+-1"),
        QStringLiteral("1.2.3"),
        QStringLiteral("0.5"),
        QStringLiteral("0.4999"),
        QStringLiteral("0.50001"),
        QStringLiteral("3"),
        QStringLiteral("3.0001"),
        QStringLiteral("5"),
        QStringLiteral("5.0000001"),
        QStringLiteral("-5"),
        QStringLiteral("49.99"),
        QStringLiteral("50"),
        QStringLiteral("160"),
        QStringLiteral("80"),
        QStringLiteral("1000"),
        QStringLiteral("1001"),
        QStringLiteral("31589"),
        QStringLiteral("31590"),
        QStringLiteral("32767"),
        QStringLiteral("32768"),
        QStringLiteral("-32768"),
        QStringLiteral("1"),
        QStringLiteral("2"),
        QStringLiteral("0,2"),
        QStringLiteral("1E5"),
        QStringLiteral("  7  "),
    };
}

// Timers run on a manual clock, so only Timer::tickAll moves them, and settings are not kept, so
// runs start alike. The temporary directory gets three traps for saves. canonada.png is a FIFO.
// enllac.csv is a symlink to it. socol.png is the file left by binding a Unix socket, which stays
// on disk after the descriptor is closed.
RandomDriver::RandomDriver(std::uint64_t seed) : seed_(seed), rng_(seed)
{
    // From here on a timer fires only when the driver ticks it, so time passes only in tick
    // actions.
    Timer::setManualClock(true);
    Settings::setKeptBetweenRuns(false);
    registry_ = makeRegistry();
    // The main menu's Sortir would end the program: count it and go on.
    registry_->onQuit = [this] { ++quits_; };
    // The main window is shown first, so step has an active window from the first action.
    registry_->show(WindowRegistry::principal);
    ground_ = std::make_unique<QTemporaryDir>();
    const QString pipe = ground_->filePath(QStringLiteral("canonada.png"));
    ::mkfifo(QFile::encodeName(pipe).constData(), 0644);
    QFile::link(pipe, ground_->filePath(QStringLiteral("enllac.csv")));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socket = QFile::encodeName(ground_->filePath(QStringLiteral("socol.png")));
    // The path must be shorter than sun_path, so the zero-initialised address keeps a terminating
    // zero after the copy.
    if (fd >= 0 && std::size_t(socket.size()) < sizeof address.sun_path) {
        std::memcpy(address.sun_path, socket.constData(), std::size_t(socket.size()));
        ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    }
    // Only the socket file on disk is needed, so the descriptor is closed whether or not the bind
    // succeeded.
    if (fd >= 0)
        ::close(fd);
}

RandomDriver::~RandomDriver() = default;

// Each call counts as a save, so the next check runs groundIntact. Among the names are the three
// traps, a name with no suffix, suffixes that groundIntact rejects, a path under directories that
// do not exist, and an empty name.
QString RandomDriver::savePath()
{
    ++saves_;
    static const char *const names[] = {"canonada.png", "socol.png", "enllac.csv", "ona",          "ona.jpg",
                                        "ona.png",      "dades.csv", "dades.txt",  "no/hi/es.png", ""};
    return ground_->filePath(QString::fromUtf8(names[pick(int(std::size(names)))]));
}

// Checks that every trap still exists with its own file type, and that each remaining regular file
// ends in png, csv or sinuet. why is set to the first problem found.
bool RandomDriver::groundIntact(QString &why)
{
    const struct {
        const char *name;
        mode_t kind;
    } kept[] = {{"canonada.png", S_IFIFO}, {"socol.png", S_IFSOCK}, {"enllac.csv", S_IFLNK}};
    for (const auto &k : kept) {
        struct stat st{};
        // lstat examines enllac.csv itself rather than the FIFO it points to, so a save that
        // replaced the link with a regular file is caught.
        if (::lstat(QFile::encodeName(ground_->filePath(QString::fromUtf8(k.name))).constData(), &st) != 0
            || (st.st_mode & S_IFMT) != k.kind) {
            why = QStringLiteral("a save replaced %1").arg(QString::fromUtf8(k.name));
            return false;
        }
    }
    // What saves leave: files that end as the formats they were written in, and
    // nothing half written.
    for (const QFileInfo &f : QDir(ground_->path()).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        // For example, a save that created "ona", "ona.jpg" or "dades.txt" fails here, while
        // "dades.csv" and "ona.png" pass.
        if (f.suffix() != u"png" && f.suffix() != u"csv" && f.suffix() != u"sinuet") {
            why = QStringLiteral("a save left %1").arg(f.fileName());
            return false;
        }
    }
    return true;
}

// Uniform in 0..n-1. For n of 0 or 1 it returns 0 without drawing from rng_.
int RandomDriver::pick(int n)
{
    return n <= 1 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(rng_));
}

// Each note is prefixed with the action number, so the printed list matches the number in the
// failure line.
void RandomDriver::note(const QString &action)
{
    recent_.push_back(QString::number(actions_) + QStringLiteral(": ") + action);
    if (recent_.size() > recentKept)
        recent_.pop_front();
}

// Two times in three the text comes from nastyTexts. Otherwise it is a number near one of the
// limits below, in one of four notations.
QString RandomDriver::randomText()
{
    static const QStringList nasty = nastyTexts();
    if (pick(3) > 0)
        return nasty[pick(int(nasty.size()))];
    // A number around one of the windows' limits, in one of several notations.
    static const double limits[] = {0, 0.5, 1, 3, 5, 50, 160, 1000, 3000, 31589, 32767, 1e12};
    const double base = limits[pick(int(std::size(limits)))];
    // pick(9) - 4 runs from -4 to 4, so the offset scale is 1e-4 to 1e4. For example, base 1000,
    // scale 0.01 and a draw of 0.3 give 1000.003.
    const double scale = std::pow(10.0, pick(9) - 4);
    double v = base + (std::uniform_real_distribution<double>(-1.0, 1.0)(rng_)) * scale;
    if (pick(5) == 0)
        v = -v;
    // The notations are 17 significant digits, scientific with 0–9 decimals, fixed with 0–5
    // decimals, or a rounded integer. The integer is clamped to ±1e15 so that llround stays within
    // long long.
    switch (pick(4)) {
    case 0: return QString::number(v, 'g', 17);
    case 1: return QString::number(v, 'e', pick(10));
    case 2: return QString::number(v, 'f', pick(6));
    default: return QString::number(std::llround(std::clamp(v, -1e15, 1e15)));
    }
}

// One action, chosen by kind in 0..99. Below 30 (or with no active window) it ticks, 30–32 shows a
// window, and otherwise one time in six it runs a script line. Then 33–57 clicks, 58–77 fills a
// box, 78–83 presses a key, 84–85 selects or scrolls, and the rest acts on the picture. A branch
// whose candidates are empty falls through to the next test: kind 40 with nothing clickable fills
// a box instead.
void RandomDriver::step()
{
    ++actions_;
    // Only the tick branch sets this back to true.
    lastWasTick_ = false;
    Form *active = registry_->active();
    // kind is drawn on every step, before the fine-trace test, so a given seed always consumes
    // draws in the same order.
    const int kind = pick(100);

    // "Traç fi" is one choice for every window and costs several times a tick:
    // once a click has turned it on, a user turns it off again soon, so that most
    // of a long run is not spent on it.
    if (Settings::instance().fineTrace() && pick(10) == 0) {
        // If the window offers a usable actTraçFi, it is clicked as a user would. Otherwise the
        // setting is turned off directly.
        if (QAction *fine = active ? active->findChild<QAction *>(QStringLiteral("actTraçFi")) : nullptr;
            fine && actions::usable(fine)) {
            note(QStringLiteral("click actTraçFi"));
            actions::click(fine);
        } else {
            note(QStringLiteral("fine trace off"));
            Settings::instance().setFineTrace(false);
        }
        return;
    }

    if (kind < 30 || !active) {
        // One to four ticks per action.
        const int n = 1 + pick(4);
        note(QStringLiteral("tick ") + QString::number(n));
        for (int k = 0; k < n; ++k)
            Timer::tickAll();
        ticks_ += n;
        lastWasTick_ = true;
        // Most ticks are shown, as on a screen: the pictures are rasterised.
        if (pick(3) == 0)
            QCoreApplication::processEvents();
        // Only windows that supply drawInBetween can be tested for in-between frames, and then one
        // tick action in three.
        if (active && active->drawInBetween && pick(3) == 0)
            inBetween(active);
        return;
    }
    if (kind < 33) {
        // Any registered window may be chosen, the active one included.
        const QStringList windows = registry_->names();
        const QString &name = windows[pick(int(windows.size()))];
        note(QStringLiteral("show ") + name);
        registry_->show(name);
        return;
    }

    // One in six of the remaining actions goes through the script interpreter instead of direct
    // control actions.
    if (pick(6) == 0) {
        scripted(active);
        return;
    }

    // Only named, usable controls are candidates, so each note names what was acted on.
    QList<QObject *> clickable;
    for (QAbstractButton *b : active->findChildren<QAbstractButton *>())
        if (!b->objectName().isEmpty() && actions::usable(b))
            clickable << b;
    for (QAction *a : active->findChildren<QAction *>())
        if (!a->objectName().isEmpty() && actions::usable(a))
            clickable << a;
    QList<QLineEdit *> boxes;
    for (QLineEdit *e : active->findChildren<QLineEdit *>())
        if (!e->objectName().isEmpty() && !e->isReadOnly() && actions::usable(e))
            boxes << e;

    if (kind < 58 && !clickable.isEmpty()) {
        QObject *c = clickable[pick(int(clickable.size()))];
        // Now and then as a screen reader does it: a menu item's own action. (A
        // button's presses it a tenth of a second later, in whatever the driver
        // does then.)
        QAccessibleInterface *a =
            qobject_cast<QAction *>(c) && pick(4) == 0 ? QAccessible::queryAccessibleInterface(c) : nullptr;
        QAccessibleActionInterface *act = a ? a->actionInterface() : nullptr;
        // Only a QAction on the one-in-four path gets an interface. Its first accessible action is
        // performed, then events are processed so its effects land within this step.
        if (act && !act->actionNames().isEmpty()) {
            const QString action = act->actionNames().constFirst();
            note(QStringLiteral("accessible ") + action + u' ' + c->objectName());
            act->doAction(action);
            QCoreApplication::processEvents();
            return;
        }
        note(QStringLiteral("click ") + c->objectName());
        actions::click(c);
        return;
    }
    // Typed text is cut to 40 characters and set text is not; the note shows at most 60.
    if (kind < 78 && !boxes.isEmpty()) {
        QLineEdit *box = boxes[pick(int(boxes.size()))];
        QString text = randomText();
        if (pick(3) == 0) {
            text = text.left(40);
            note(QStringLiteral("type ") + box->objectName() + u' ' + text.left(60));
            actions::typeText(box, text);
        } else {
            note(QStringLiteral("set ") + box->objectName() + u' ' + text.left(60));
            actions::setText(box, text);
        }
        return;
    }
    // Key targets are the boxes and the clickable widgets; QActions are not widgets, so the cast
    // drops them. Enter and Escape each get two chances in five, F1 one.
    if (kind < 84) {
        QList<QWidget *> targets;
        for (QLineEdit *e : boxes)
            targets << e;
        for (QObject *o : clickable)
            if (auto *w = qobject_cast<QWidget *>(o))
                targets << w;
        if (!targets.isEmpty()) {
            QWidget *t = targets[pick(int(targets.size()))];
            const int which = pick(5);
            const QString key = which < 2 ? QStringLiteral("Enter")
                : which < 4               ? QStringLiteral("Escape")
                                          : QStringLiteral("F1");
            note(QStringLiteral("key ") + t->objectName() + u' ' + key);
            actions::pressKey(t, key);
        }
        return;
    }
    // Half the time a list, if there is one; otherwise a scroll bar. With lists present and
    // pick(2) giving 0, this falls to the bars.
    if (kind < 86) {
        const auto lists = active->findChildren<QListWidget *>();
        const auto bars = active->findChildren<QScrollBar *>();
        if (!lists.isEmpty() && pick(2)) {
            QListWidget *l = lists[pick(int(lists.size()))];
            if (actions::usable(l) && l->count() > 0) {
                const int i = pick(l->count());
                if (pick(4) == 0) {
                    // A screen reader's choice: the selection alone.
                    note(QStringLiteral("accessible select ") + l->objectName() + u' ' + QString::number(i));
                    // This goes through the selection model rather than actions::selectItem, so
                    // only the selection changes.
                    l->selectionModel()->select(l->model()->index(i, 0), QItemSelectionModel::ClearAndSelect);
                } else {
                    note(QStringLiteral("select ") + l->objectName() + u' ' + QString::number(i));
                    actions::selectItem(l, i);
                }
            }
        } else if (!bars.isEmpty()) {
            QScrollBar *b = bars[pick(int(bars.size()))];
            if (actions::usable(b) && !b->objectName().isEmpty()) {
                // Uniform over minimum..maximum inclusive. For example, 0..99 gives pick(100).
                const int v = b->minimum() + pick(b->maximum() - b->minimum() + 1);
                note(QStringLiteral("scroll ") + b->objectName() + u' ' + QString::number(v));
                actions::scrollTo(b, v);
            }
        }
        return;
    }
    // A drag on the picture: sometimes far outside it.
    auto *picture = active->findChild<PictureWidget *>();
    // A window without a picture ends the action here.
    if (!picture)
        return;
    // One in three picture actions handles probes by hand. A third of the rest uses the keyboard.
    if (pick(3) == 0) {
        probeByHand(active, picture);
        return;
    }
    if (pick(3) == 0) {
        pictureByKeys(picture);
        return;
    }
    // Rarely: a window made afresh costs many actions' time.
    if (pick(30) == 0 && active->keepLesson) {
        lessonRoundTrip(active);
        return;
    }
    // One coordinate in twenty is a wild value (huge, signed zero, infinite or NaN). The rest are
    // uniform in the given range, which reaches 2000 below zero.
    auto coordinate = [this](double lo, double hi) {
        if (pick(20) == 0) {
            static const double wild[] = {-1e9,
                                          1e9,
                                          -1e30,
                                          1e30,
                                          0,
                                          -0.0,
                                          std::numeric_limits<double>::infinity(),
                                          -std::numeric_limits<double>::infinity(),
                                          std::numeric_limits<double>::quiet_NaN(),
                                          1e308};
            return wild[pick(int(std::size(wild)))];
        }
        return std::uniform_real_distribution<double>(lo, hi)(rng_);
    };
    // x and y are drawn before the note so it shows where the drag began. Each move and the
    // release then draw fresh coordinates.
    const double x = coordinate(-2000, 20000);
    const double y = coordinate(-2000, 14000);
    note(QStringLiteral("drag from %1 %2").arg(x).arg(y));
    actions::mouse(picture, actions::Mouse::Down, x, y);
    // Zero to five moves between press and release.
    const int moves = pick(6);
    for (int k = 0; k < moves; ++k)
        actions::mouse(picture, actions::Mouse::Move, coordinate(-2000, 20000), coordinate(-2000, 14000));
    actions::mouse(picture, actions::Mouse::Up, coordinate(-2000, 20000), coordinate(-2000, 14000));
}

// What a keyboard user does on the picture: Tab to it, then its cursor's keys,
// probes put, picked, moved and taken away, a measure, the readings said.
void RandomDriver::pictureByKeys(PictureWidget *picture)
{
    // A key together with the modifiers sent with it.
    struct Key {
        int key;
        Qt::KeyboardModifiers mods;
    };
    // Twelve keys, each equally likely.
    static const Key keys[] = {{Qt::Key_Left, {}},
                               {Qt::Key_Right, {}},
                               {Qt::Key_Left, Qt::ShiftModifier},
                               {Qt::Key_Right, Qt::ShiftModifier},
                               {Qt::Key_Home, {}},
                               {Qt::Key_End, {}},
                               {Qt::Key_P, {}},
                               {Qt::Key_Delete, {}},
                               {Qt::Key_Return, {}},
                               {Qt::Key_Escape, {}},
                               {Qt::Key_M, {}},
                               {Qt::Key_S, {}}};
    // Focus is given with the Tab reason, as a keyboard user reaches the picture.
    picture->setFocus(Qt::TabFocusReason);
    const int count = 1 + pick(8);
    QStringList pressed;
    for (int k = 0; k < count && picture; ++k) {
        const Key &key = keys[pick(int(std::size(keys)))];
        // The readable key name is kept for the note written after the loop.
        pressed << QKeySequence(QKeyCombination(key.mods, Qt::Key(key.key))).toString();
        // Press and release are sent synchronously, so every handler has run before the next key.
        QKeyEvent press(QEvent::KeyPress, key.key, key.mods);
        QApplication::sendEvent(picture, &press);
        QKeyEvent release(QEvent::KeyRelease, key.key, key.mods);
        QApplication::sendEvent(picture, &release);
    }
    note(QStringLiteral("picture keys ") + pressed.join(u' '));
}

// What a user does with probes: one put from the picture's menu anywhere on it,
// at its edges or beyond, or a mark dragged anywhere, or all removed.
void RandomDriver::probeByHand(Form *active, PictureWidget *picture)
{
    // Nothing happens unless the window has actPosaSonda, mnuImatge and a context-menu handler on
    // the picture.
    auto *put = active->findChild<QAction *>(QStringLiteral("actPosaSonda"));
    auto *menu = active->findChild<QMenu *>(QStringLiteral("mnuImatge"));
    if (!put || !menu || !picture->onContextMenu)
        return;
    // e in 0..7. Values 0–4 pick an edge: 0, size-1, size (one past the edge), -100000 or 100000.
    // Values 5–7 pick a point inside. For example, with width 400 the edges are 0, 399, 400 and
    // ±100000, and inside means 0..399.
    auto place = [this](int size) {
        static const int edges[] = {0, -1, 1, -100000, 100000};
        const int e = pick(8);
        if (e < int(std::size(edges)))
            return e == 1 ? size - 1 : e == 2 ? size : edges[e];
        return pick(std::max(1, size));
    };
    // Only visible marks named "sonda" can be dragged.
    QList<QWidget *> marks;
    for (QWidget *m : picture->findChildren<QWidget *>(QStringLiteral("sonda")))
        if (m->isVisible())
            marks << m;
    const int what = pick(4);
    // Half the time, and always when no mark is visible, a probe is put through the menu at a
    // chosen point.
    if (what < 2 || marks.isEmpty()) {
        const QPoint at(place(picture->width()), place(picture->height()));
        note(QStringLiteral("probe by menu at %1 %2").arg(at.x()).arg(at.y()));
        picture->onContextMenu(picture->mapToGlobal(at));
        // The action is triggered only if the menu left it enabled; the menu is hidden either way,
        // since it was opened here.
        if (put->isEnabled())
            put->trigger();
        menu->hide();
    } else if (what == 2) {
        QWidget *m = marks[pick(int(marks.size()))];
        const QPoint from(m->width() / 2, m->height() / 2);
        // The x target is a picture position shifted into the mark's own coordinates by
        // subtracting the mark's x.
        const QPoint to(place(picture->width()) - m->x(), place(picture->height()));
        note(QStringLiteral("drag a probe's mark by %1").arg(to.x() - from.x()));
        // Press and release carry LeftButton as the changed button and move carries NoButton; held
        // gives the buttons down during each event.
        auto send = [m](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
            QMouseEvent e(type, QPointF(at), m->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(m, &e);
        };
        // A handler may delete the mark, so each later event is sent only while the QPointer still
        // holds it.
        QPointer<QWidget> alive(m);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        if (alive)
            send(QEvent::MouseMove, to, Qt::LeftButton);
        if (alive)
            send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    } else if (auto *remove = active->findChild<QAction *>(QStringLiteral("actTreuSondes"))) {
        note(QStringLiteral("remove the probes"));
        remove->trigger();
    }
}

// One time in three a wild text, which may be empty, non-numeric, infinite, NaN or out of range.
// Otherwise a number in -3000..20000 with 9 significant digits.
QString RandomDriver::randomNumberText()
{
    static const char *const wild[] = {
        "nan", "inf", "-inf", "1e308", "-1e308", "1e39", "0", "-0", "99999999999999999999", "1e-320", "x", ""};
    if (pick(3) == 0)
        return QString::fromUtf8(wild[pick(int(std::size(wild)))]);
    return QString::number(std::uniform_real_distribution<double>(-3000, 20000)(rng_), 'g', 9);
}

// Builds one line of script and runs it through a ScriptRunner whose output is discarded. The
// line's control name is a real child name six times in eight, empty once, and "nothing(9)" once.
void RandomDriver::scripted(Form *active)
{
    // Some named control of the window, or none, or a name that is not there.
    QStringList names;
    for (QObject *o : active->findChildren<QObject *>())
        if (!o->objectName().isEmpty())
            names << o->objectName();
    const auto name = [&]() -> QString {
        switch (pick(8)) {
        case 0: return QString();
        case 1: return QStringLiteral("nothing(9)");
        default: return names.isEmpty() ? QString() : names[pick(int(names.size()))];
        }
    };
    const QStringList windows = registry_->names();
    // One to three blanks between the command and its argument.
    const QString blanks = QString(1 + pick(3), u' ');
    QString line;
    // Cases 0–15 are commands. The default is reached only by 16, so noise comes one time in
    // seventeen.
    switch (pick(17)) {
    case 0: line = QStringLiteral("click") + blanks + name(); break;
    case 1: line = QStringLiteral("set") + blanks + name() + u' ' + randomText().left(200); break;
    case 2: line = QStringLiteral("type") + blanks + name() + u' ' + randomText().left(30); break;
    case 3: line = QStringLiteral("get") + blanks + name(); break;
    case 4:
        line = QStringLiteral("key") + blanks + name() + (pick(2) ? QStringLiteral(" Enter") : QStringLiteral(" 27"));
        break;
    case 5: line = QStringLiteral("select") + blanks + name() + u' ' + randomNumberText(); break;
    case 6: line = QStringLiteral("scroll") + blanks + name() + u' ' + randomNumberText(); break;
    // A scripted tick of 0 to 3.
    case 7: line = QStringLiteral("tick ") + QString::number(pick(4)); break;
    case 8: {
        static const char *const kinds[] = {"down", "move", "up", "sideways"};
        line = QStringLiteral("mouse ") + QString::fromUtf8(kinds[pick(4)]) + u' ' + randomNumberText() + u' '
            + randomNumberText();
        break;
    }
    case 9: line = QStringLiteral("value ") + windows[pick(int(windows.size()))] + u' ' + name(); break;
    case 10: line = QStringLiteral("show ") + (pick(4) ? windows[pick(int(windows.size()))] : name()); break;
    case 11: line = pick(2) ? QStringLiteral("active") : QStringLiteral("ops"); break;
    case 14: line = QStringLiteral("save") + blanks + savePath(); break;
    case 15:
        line = (pick(2) ? QStringLiteral("lesson open ") : QStringLiteral("lesson save "))
            + (pick(2) ? ground_->filePath(QStringLiteral("lliçó.sinuet")) : savePath());
        break;
    case 13:
        line = pick(4) == 0 ? QStringLiteral("probe clear")
            : pick(3) == 0  ? QStringLiteral("probes")
                            : QStringLiteral("probe") + blanks + randomNumberText();
        break;
    case 12:
        // Either a fraction 0.000..0.999 in steps of a thousandth, or a wild number.
        line = QStringLiteral("frame") + blanks + (pick(2) ? QString::number(pick(1000) / 1000.0) : randomNumberText());
        break;
    default: {
        // Noise: random characters, blank runs, comments, a very long word.
        static const QString alphabet = QStringLiteral(" \t#()-.,0123456789abcdeéç𝟙\\");
        // One noise line in five is 5000 characters long. The rest have 0–39.
        const int length = pick(5) == 0 ? 5000 : pick(40);
        for (int k = 0; k < length; ++k)
            line += alphabet[pick(int(alphabet.size()))];
        break;
    }
    }
    note(QStringLiteral("script: ") + line.left(80));
    ScriptRunner runner(*registry_, [](const QString &) {});
    // The current action count is passed along with the line.
    runner.runLine(line, actions_);
}

// Draws one to three in-between frames, then compares the Temps value and the txtTemps text with
// those before. A change sets frameChangedState_, which check reports.
void RandomDriver::inBetween(Form *window)
{
    // In-between frames as the display draws them, a few at growing fractions,
    // now and then at one no display asks for; none may change a value or the
    // read-out.
    const QVariant temps = window->windowValue(QStringLiteral("Temps"));
    auto *readOut = window->findChild<QLineEdit *>(QStringLiteral("txtTemps"));
    const QString shown = readOut ? readOut->text() : QString();
    const int frames = 1 + pick(3);
    // The first fraction is in 0..0.999.
    double fraction = pick(1000) / 1000.0;
    note(QStringLiteral("%1 in-between frames from %2").arg(frames).arg(fraction));
    for (int k = 0; k < frames; ++k) {
        // One frame in ten uses a wild number read as a double instead of the fraction.
        window->drawInBetween(pick(10) == 0 ? randomNumberText().toDouble() : fraction);
        // Each step moves the fraction by a random share of the gap to 1, so it never passes 1.
        // For example, 0.2 with pick 50 becomes 0.2 + 0.8 × 0.5 = 0.6.
        fraction += (1.0 - fraction) * pick(100) / 100.0;
    }
    if (pick(2) == 0)
        QCoreApplication::processEvents();
    const QVariant after = window->windowValue(QStringLiteral("Temps"));
    // Values are compared as text.
    if (after.toString() != temps.toString() || (readOut && readOut->text() != shown))
        frameChangedState_ = true;
}

// Least-squares slope of heap use in MiB against the action count, scaled to MiB per 100 000
// actions. With 40 samples, the last 20 are used. Fewer than four points in that half give 0.
double RandomDriver::growthPer100k() const
{
    // Least squares over the second half of the samples: the caches have filled by
    // then, and what still grows grows with the number of actions.
    const std::size_t from = samples_.size() / 2;
    const std::size_t n = samples_.size() - from;
    if (n < 4)
        return 0;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t k = from; k < samples_.size(); ++k) {
        const double x = double(samples_[k].first);
        // Bytes to MiB.
        const double y = double(samples_[k].second) / 1048576.0;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    // The denominator is zero when every x is the same; the slope is then reported as 0.
    const double denominator = double(n) * sxx - sx * sx;
    return denominator == 0 ? 0 : (double(n) * sxy - sx * sy) / denominator * 100'000.0;
}

// Saves what the active window keeps as a lesson to lliçó.sinuet, opens it again, and compares.
// Any mismatch or error is left in lessonFault_ for the next check.
void RandomDriver::lessonRoundTrip(Form *active)
{
    const QString path = ground_->filePath(QStringLiteral("lliçó.sinuet"));
    note(QStringLiteral("lesson save and open ") + active->objectName());
    const Lesson saved = active->keepLesson();
    if (const QString why = lessons::save(saved, path); !why.isEmpty()) {
        lessonFault_ = QStringLiteral("a lesson could not be saved: ") + why;
        return;
    }
    const lessons::Opened opened = lessons::open(*registry_, path);
    if (!opened.window) {
        lessonFault_ = QStringLiteral("a lesson just saved was refused: ") + opened.error.shown();
        return;
    }
    // One that opens at a time starts the wave, whose checks may meet values
    // typed since the last start (and say so): only the others must come back
    // exactly as they were.
    if (saved.time)
        return;
    // Each saved control must come back with an equal value. Probes and front views are compared
    // as wholes.
    const Lesson again = opened.window->keepLesson();
    for (auto it = saved.controls.begin(); it != saved.controls.end(); ++it)
        if (again.controls.value(it.key()) != it.value()) {
            lessonFault_ = QStringLiteral("a lesson's %1 came back as %2, saved as %3")
                               .arg(it.key(), again.controls.value(it.key()).toVariant().toString(),
                                    it.value().toVariant().toString());
            return;
        }
    if (again.probes != saved.probes || again.frontViews != saved.frontViews)
        lessonFault_ = QStringLiteral("a lesson's probes or front views came back otherwise");
}

// Returns false at the first broken rule, with the reason in why. The order is: a lesson fault,
// the traps (only after new saves), an in-between frame fault, then for each loaded window its
// drawing calls, captions, accessible names, picture description and run state.
bool RandomDriver::check(QString &why)
{
    if (!lessonFault_.isEmpty()) {
        why = lessonFault_;
        return false;
    }
    // The directory is scanned only when savePath has been called since the last scan.
    if (saves_ != savesChecked_) {
        savesChecked_ = saves_;
        if (!groundIntact(why))
            return false;
    }
    if (frameChangedState_) {
        why = QStringLiteral("an in-between frame changed the time or its read-out");
        return false;
    }
    // Entries whose picture has been destroyed are dropped, so a later picture at the same address
    // starts with a fresh entry.
    std::erase_if(checkedOps_, [](const auto &entry) { return entry.second.who.isNull(); });
    for (const QString &name : registry_->loadedNames()) {
        Form *w = registry_->loaded(name);
        // The window's picture and the others it shows (the probes' chart, the
        // string's front views).
        for (PictureWidget *picture : w->findChildren<PictureWidget *>()) {
            const auto &ops = picture->canvas().ops();
            // The count is compared to maxCallsPerPicture before any calls are scanned.
            if (ops.size() > maxCallsPerPicture) {
                why = name + QStringLiteral(": %1 drawing calls since the last Cls in ").arg(ops.size())
                    + picture->objectName();
                return false;
            }
            // Calls are only ever appended until the next Cls: those checked
            // after an earlier action need no second look.
            CheckedOps &checked = checkedOps_[picture];
            // The scan restarts from the first call when the entry is new, when the canvas was
            // cleared since (the clears count differs), or when fewer calls exist than were
            // checked. For example, 500 checked, then a Cls and 300 new calls, gives a scan from
            // 0.
            if (checked.who != picture || checked.clears != picture->canvas().clears() || checked.count > ops.size())
                checked = {picture, picture->canvas().clears(), 0};
            for (std::size_t k = checked.count; k < ops.size(); ++k) {
                const DrawOp &op = ops[k];
                // Calls marked as clipped are not looked at. Every other call must have all five
                // values finite and within Canvas::coordinateLimit.
                if (op.clipped)
                    continue;
                const double values[] = {op.x1, op.y1, op.x2, op.y2, op.r};
                for (double v : values) {
                    if (!std::isfinite(v) || std::fabs(v) > Canvas::coordinateLimit) {
                        why = name + QStringLiteral(": a drawing call with %1 was not clipped").arg(v);
                        return false;
                    }
                }
            }
            checked.count = ops.size();
        }
        // Every caption shows its text in the language now chosen, whatever the
        // windows and the changes of language have done before. The kind of
        // control is asked first: it costs less than the kept caption.
        for (QObject *o : w->findChildren<QObject *>()) {
            QString shown;
            if (auto *b = qobject_cast<QAbstractButton *>(o))
                shown = b->text();
            else if (auto *l = qobject_cast<QLabel *>(o))
                shown = l->text();
            else if (auto *a = qobject_cast<QAction *>(o))
                shown = a->text();
            else
                continue;
            const Text kept = kit::captionOf(o);
            if (kept.isEmpty())
                continue;
            if (shown != kept.shown()) {
                why = name + QStringLiteral(": %1 shows \"%2\", not \"%3\"").arg(o->objectName(), shown, kept.shown());
                return false;
            }
        }
        // What a screen reader hears follows what the screen shows.
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
            // A button without its own accessible name must be announced with a name ending in the
            // spoken form of its text.
            if (kit::accessibleNameOf(b).isEmpty() && !b->accessibleName().endsWith(kit::spoken(b->text()))) {
                why = name
                    + QStringLiteral(": %1 is announced as \"%2\" but shows \"%3\"")
                          .arg(b->objectName(), b->accessibleName(), b->text());
                return false;
            }
        }
        // Only the child named "picture" is asked, and only if it has a describe callback.
        if (auto *picture = w->findChild<PictureWidget *>(QStringLiteral("picture"));
            picture && picture->describe && picture->describe().isEmpty()) {
            why = name + QStringLiteral(": the picture has no description");
            return false;
        }
        // The start button's caption source must be Comença or Continua, and the timer's interval
        // 0 or 100: four combinations in all.
        auto *start = w->findChild<QPushButton *>(QStringLiteral("cmdComença"));
        auto *timer = w->findChild<Timer *>(QStringLiteral("Timer1"));
        if (start && timer) {
            const QString caption = kit::captionOf(start).source();
            const int interval = timer->interval();
            const bool captionOk = caption == u"Comença" || caption == u"Continua";
            const bool intervalOk = interval == 0 || interval == 100;
            if (!captionOk || !intervalOk) {
                why = name + QStringLiteral(": run state (\"%1\", %2) is none of the four").arg(caption).arg(interval);
                return false;
            }
        }
    }
    return true;
}

// Runs the given number of actions and returns false at the first failure, after printing it.
// Messages are counted instead of shown. Save and open dialogs get names from the driver's
// directory. Restore puts back the previous name sources on every way out, the early return
// included.
bool RandomDriver::run(long events)
{
    ScopedMessageSink sink([this](const QString &) { ++messages_; });
    // The save dialogs answer with a name where the driver keeps its traps.
    const SaveNameSource previousNames = setSaveNameSource([this](const QString &) { return savePath(); });
    // "Obre una lliçó…": the lesson saved last, or what else lies where saves go.
    const OpenNameSource previousOpen =
        setOpenNameSource([this] { return pick(2) ? ground_->filePath(QStringLiteral("lliçó.sinuet")) : savePath(); });
    struct Restore {
        SaveNameSource names;
        OpenNameSource open;
        ~Restore()
        {
            setSaveNameSource(std::move(names));
            setOpenNameSource(std::move(open));
        }
    } restore{previousNames, previousOpen};
    const long half = events / 2;
    // About 40 heap samples per run. For example, 100 000 events sample every 2500.
    const long sampleEvery = std::max(1L, events / 40);
    samples_.clear();
    for (long k = 0; k < events; ++k) {
        QString why;
        try {
            step();
            // What the event loop would deliver between two actions.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Only why matters: check fills it when a rule is broken.
            check(why);
        } catch (const std::exception &e) {
            // An exception from step or check counts as a failure of the action.
            why = QStringLiteral("an exception escaped a handler: ") + QString::fromUtf8(e.what());
        }
        if (!why.isEmpty()) {
            std::fprintf(stderr, "FAILED (seed %llu, action %ld): %s\nLast actions:\n",
                         static_cast<unsigned long long>(seed_), actions_, qPrintable(why));
            for (const QString &a : recent_)
                std::fprintf(stderr, "  %s\n", qPrintable(a));
            return false;
        }
        // Resident size is recorded once, halfway through, and again at the end.
        if (k + 1 == half)
            rssHalf_ = residentBytes();
        if ((k + 1) % sampleEvery == 0) {
            // Caches that fill up to their bounds over a long run (the toolkit's
            // pixmaps, each picture's sprites) are emptied first: the trend then
            // shows what is never given back.
            QPixmapCache::clear();
            for (QWidget *w : QApplication::allWidgets())
                if (auto *picture = qobject_cast<PictureWidget *>(w))
                    picture->canvas().releaseCaches();
            // Each sample pairs the number of actions done with the heap in use after the caches
            // were emptied.
            samples_.push_back({k + 1, heapInUseBytes()});
        }
    }
    rssEnd_ = residentBytes();
    return true;
}

} // namespace sinuet
