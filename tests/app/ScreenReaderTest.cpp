// What a screen reader finds in each window, walked through the toolkit's
// accessibility interface (the one the desktop's accessibility bus reads), in the
// states the windows go through.

#include "app/Windows.h"
#include "automation/ControlActions.h"
#include "kit/AccessibleText.h"
#include "kit/Announcer.h"
#include "kit/Controls.h"
#include "kit/Form.h"
#include "kit/Translation.h"
#include "render/PictureWidget.h"
#include "shell/PictureKeys.h"
#include "shell/Probes.h"
#include "shell/RunControl.h"
#include "shell/WindowRegistry.h"
#include "support/Activate.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace sinuet {
namespace {

using namespace Qt::StringLiterals;

struct Node {
    QAccessibleInterface *iface;
    QString path; // the roles' names down to it, for the messages
};

void collect(QAccessibleInterface *iface, const QString &path, QList<Node> &out, int depth = 0)
{
    ASSERT_LT(depth, 30) << path.toStdString();
    out.append({iface, path});
    for (int k = 0; k < iface->childCount(); ++k)
        if (QAccessibleInterface *child = iface->child(k))
            collect(child, path + u'/' + child->text(QAccessible::Name), out, depth + 1);
}

bool interactive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ScrollBar:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::MenuItem: return true;
    default: return false;
    }
}

// Checks every control of the window as a screen reader meets it: a name, no
// access-key mark in it, none shared with another control of the same kind; a
// button's or an option's name ending with its caption as shown (its frame's
// title may come first); a menu item with a check mark a menu item in its place
// among its menu's, with its state; no list item focused in a list without the
// focus; the picture an image with a description.
void checkWindow(Form *window, const std::string &when)
{
    QApplication::processEvents();
    QList<Node> nodes;
    collect(QAccessible::queryAccessibleInterface(window), window->objectName(), nodes);
    // The menus the menu bar does not hold (the picture's), closed as they are.
    for (QMenu *menu : window->findChildren<QMenu *>())
        if (!menu->menuAction()->associatedObjects().count())
            collect(QAccessible::queryAccessibleInterface(menu), menu->objectName(), nodes);
    QHash<QString, QString> seen; // role and name → path
    for (const Node &n : nodes) {
        const QAccessible::Role role = n.iface->role();
        const QString name = n.iface->text(QAccessible::Name);
        const std::string where = when + " " + n.path.toStdString();
        if (role == QAccessible::Graphic && n.iface->object()->objectName() == u"picture") {
            EXPECT_TRUE(
                n.iface->text(QAccessible::Description).startsWith(u"Mòdul %1: "_s.arg(window->objectName().right(1))))
                << where << ": " << n.iface->text(QAccessible::Description).toStdString();
        }
        if (!interactive(role))
            continue;
        EXPECT_FALSE(name.trimmed().isEmpty()) << where;
        EXPECT_FALSE(name.contains(u'&')) << where;
        // Menu items may repeat across menus (a module's Informació items); the
        // rest is told apart.
        if (role != QAccessible::MenuItem && role != QAccessible::ListItem) {
            const QString key = QString::number(int(role)) + u'|' + name;
            EXPECT_FALSE(seen.contains(key)) << where << " and " << seen.value(key).toStdString();
            seen.insert(key, n.path);
        }
        QObject *object = n.iface->object();
        if (auto *b = qobject_cast<QAbstractButton *>(object); b && kit::accessibleNameOf(b).isEmpty()) {
            EXPECT_TRUE(name.endsWith(kit::spoken(b->text()))) << where << " shows " << b->text().toStdString();
        }
        if (auto *a = qobject_cast<QAction *>(object)) {
            EXPECT_EQ(name, kit::spoken(a->text())) << where;
            // A menu item, with a place in its menu: a screen reader drops an item
            // its menu does not count.
            EXPECT_EQ(role, QAccessible::MenuItem) << where;
            EXPECT_GE(n.iface->parent()->indexOfChild(n.iface), 0) << where;
            EXPECT_EQ(bool(n.iface->state().checkable), a->isCheckable()) << where;
            EXPECT_EQ(bool(n.iface->state().checked), a->isChecked()) << where;
        }
        if (role == QAccessible::ListItem && n.iface->state().focused) {
            EXPECT_TRUE(n.iface->parent()->state().focused) << where << " focused in a list without the focus";
        }
    }
}

QObject *control(Form *w, const char16_t *name)
{
    QObject *o = w->findChild<QObject *>(QString::fromUtf16(name));
    EXPECT_NE(o, nullptr) << QString::fromUtf16(name).toStdString();
    return o;
}

void click(Form *w, const char16_t *name)
{
    if (QObject *o = control(w, name)) {
        EXPECT_EQ(actions::click(o), QString()) << QString::fromUtf16(name).toStdString();
    }
}

TEST(ScreenReader, EveryWindowsControlsHaveANameOfTheirOwnInEveryStateTheyGoThrough)
{
    auto registry = makeRegistry();
    registry->onQuit = [] {};
    for (const QString &name : {WindowRegistry::principal, WindowRegistry::about})
        checkWindow(registry->show(name), name.toStdString());

    Form *m1 = registry->show(WindowRegistry::moduleName(1));
    checkWindow(m1, "module 1 loaded");
    click(m1, u"cmdComença");
    click(m1, u"cmdPausa");
    click(m1, u"optem");
    click(m1, u"optPolsos");
    click(m1, u"mnuGraella");
    click(m1, u"mnuMida"); // the question box shows
    checkWindow(m1, "module 1 paused, electromagnetic, pulses, grid, question");
    click(m1, u"cmdPara");

    Form *m2 = registry->show(WindowRegistry::moduleName(2));
    checkWindow(m2, "module 2 loaded");
    EXPECT_EQ(actions::selectItem(control(m2, u"lstOpcions"), 6), QString()); // Qualsevol
    click(m2, u"optInclinat(1)");
    click(m2, u"cmdComença");
    checkWindow(m2, "module 2 any kind, inclined polariser, running");
    click(m2, u"cmdPara");

    Form *m3 = registry->show(WindowRegistry::moduleName(3));
    click(m3, u"cmdMostraSuma");
    click(m3, u"cmdOcultaComponents");
    click(m3, u"mnuestacionàries");
    checkWindow(m3, "module 3 sum shown, components hidden, standing waves");

    Form *m4 = registry->show(WindowRegistry::moduleName(4));
    for (const char16_t *option : {u"mnusense", u"mnuRT", u"mnuabsorció"}) {
        click(m4, option);
        click(m4, u"cmdComença");
        checkWindow(m4, "module 4 " + QString::fromUtf16(option).toStdString());
        click(m4, u"cmdPara");
    }
}

// A menu item as a screen reader meets it: a check mark its state, the shortcut
// written after a tab said apart, the action run once the screen reader has its
// answer (a message box would hold it).
TEST(ScreenReader, MenuItemsSayTheirMarkAndShortcutApartAndAnswerAtOnce)
{
    auto registry = makeRegistry();
    registry->onQuit = [] {};
    Form *m1 = registry->show(WindowRegistry::moduleName(1));
    QApplication::processEvents();
    const auto item = [m1](const char16_t *name) {
        return QAccessible::queryAccessibleInterface(m1->findChild<QAction *>(QString::fromUtf16(name)));
    };
    QAccessibleInterface *full = item(u"actPantallaCompleta");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->role(), QAccessible::MenuItem);
    EXPECT_TRUE(full->state().checkable);
    EXPECT_EQ(full->text(QAccessible::Name), u"Pantalla completa");
    EXPECT_EQ(full->text(QAccessible::Accelerator), u"F11");
    QAccessibleInterface *step = item(u"actAvançaPas");
    EXPECT_EQ(step->role(), QAccessible::MenuItem);
    EXPECT_EQ(step->text(QAccessible::Name), u"Avança un pas");

    QAccessibleInterface *grid = item(u"mnuGraella");
    ASSERT_NE(grid, nullptr);
    auto *action = grid->actionInterface();
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(grid->state().checked);
    action->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(grid->state().checked); // not yet: the answer first
    QApplication::processEvents();
    EXPECT_TRUE(grid->state().checked);
    EXPECT_TRUE(m1->findChild<QAction *>(u"mnuGraella"_s)->isChecked());
}

// What the picture's description says follows the controls as they stand, read
// afresh whenever a screen reader asks.
TEST(ScreenReader, ThePicturesDescriptionSaysWhatItShowsAndTheState)
{
    auto registry = makeRegistry();
    registry->onQuit = [] {};
    const auto description = [](Form *w) {
        return actions::describe(w->findChild<QObject *>(u"picture"_s)).value(u"description"_s).toString();
    };
    Form *m1 = registry->show(WindowRegistry::moduleName(1));
    EXPECT_EQ(description(m1), u"Mòdul 1: ona transversal, 160 punts, tren d'ones, sense reflexió; aturada, t = 0s");
    click(m1, u"optLongitudinal");
    click(m1, u"optRIF");
    click(m1, u"cmdComença");
    // Running, without the time: it would be stale at once.
    EXPECT_EQ(description(m1),
              u"Mòdul 1: ona longitudinal, 160 punts, tren d'ones, reflexió amb inversió de fase; en marxa");
    click(m1, u"cmdPausa");
    const QString paused = description(m1);
    EXPECT_TRUE(paused.startsWith(
        u"Mòdul 1: ona longitudinal, 160 punts, tren d'ones, reflexió amb inversió de fase; en pausa, t = "))
        << paused.toStdString();
    EXPECT_TRUE(paused.endsWith(m1->findChild<QLineEdit *>(u"txtTemps"_s)->text().trimmed()));

    // Module 2 says the kind drawn: one chosen with the keys waits for the start.
    Form *m2 = registry->show(WindowRegistry::moduleName(2));
    click(m2, u"optVertical(1)");
    EXPECT_EQ(description(m2),
              u"Mòdul 2: Ona Transversal Y; Polaritzador: Sense; Polaritzador 2: Vertical; aturada, t = 0 s");
    click(m2, u"cmdComença");
    auto *list = m2->findChild<QWidget *>(u"lstOpcions"_s);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_TRUE(description(m2).startsWith(u"Mòdul 2: Ona Transversal Y;")) << description(m2).toStdString();
    click(m2, u"cmdPara");
    click(m2, u"cmdComença");
    EXPECT_TRUE(description(m2).startsWith(u"Mòdul 2: Ona Circular R;")) << description(m2).toStdString();
    click(m2, u"cmdPara");

    Form *m3 = registry->show(WindowRegistry::moduleName(3));
    EXPECT_TRUE(description(m3).startsWith(u"Mòdul 3: 2 ones, sense la suma; aturada"))
        << description(m3).toStdString();
    click(m3, u"cmdMostraSuma");
    EXPECT_TRUE(description(m3).startsWith(u"Mòdul 3: 2 ones i la seva suma;")) << description(m3).toStdString();
    actions::scrollTo(control(m3, u"HSncomponents"), 1);
    EXPECT_TRUE(description(m3).startsWith(u"Mòdul 3: una ona i la seva suma;")) << description(m3).toStdString();

    Form *m4 = registry->show(WindowRegistry::moduleName(4));
    click(m4, u"mnuabsorció");
    EXPECT_TRUE(description(m4).startsWith(u"Mòdul 4: ona en dos medis, amb absorció al segon; aturada"))
        << description(m4).toStdString();
    // The wavelengths, which Tab does not reach, once the start has computed them.
    click(m4, u"mnusense");
    click(m4, u"cmdComença");
    click(m4, u"cmdPausa");
    EXPECT_TRUE(description(m4).contains(u"; longituds d'ona (mm): "_s)) << description(m4).toStdString();
    click(m4, u"cmdPara");
}

// Ends the test run when what it watches takes more than a few seconds: a screen
// reader's question that never returns freezes the program for good.
class Watchdog {
public:
    explicit Watchdog(std::string what, std::chrono::seconds limit = std::chrono::seconds(20))
        : what_(std::move(what)), thread_([this, limit] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
                  std::fprintf(stderr, "hung: %s\n", what_.c_str());
                  std::_Exit(3);
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

private:
    std::string what_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

TEST(ScreenReader, TextUnitsAreFoundAtEveryOffset)
{
    using B = QAccessible::TextBoundaryType;
    struct Case {
        const char16_t *text;
        int offset;
        B type;
        kit::TextSpan at;
    };
    const Case cases[] = {
        {u"1", 1, QAccessible::WordBoundary, {0, 1}}, // the toolkit's endless loop
        {u"1", 0, QAccessible::WordBoundary, {0, 1}},
        {u"1", -1, QAccessible::WordBoundary, {0, 1}},
        {u"1", 2, QAccessible::WordBoundary, {}},
        {u"1", -2, QAccessible::WordBoundary, {}},
        {u"", 0, QAccessible::WordBoundary, {}},
        {u"318.2", 3, QAccessible::WordBoundary, {0, 5}}, // a number is one word
        {u"−21.1 mm", 2, QAccessible::WordBoundary, {0, 6}},
        {u"−21.1 mm", 7, QAccessible::WordBoundary, {6, 8}},
        {u"  a  b ", 0, QAccessible::WordBoundary, {0, 5}},
        {u"  a  b ", 4, QAccessible::WordBoundary, {0, 5}},
        {u"  a  b ", 7, QAccessible::WordBoundary, {5, 7}},
        {u"0.5", 3, QAccessible::CharBoundary, {3, 3}},
        {u"0.5", 2, QAccessible::CharBoundary, {2, 3}},
        {u"a\U0001D400b", 1, QAccessible::CharBoundary, {1, 3}}, // a pair of surrogates
        {u"Una ona. Dues ones! Fi", 3, QAccessible::SentenceBoundary, {0, 9}},
        {u"Una ona. Dues ones! Fi", 12, QAccessible::SentenceBoundary, {9, 20}},
        {u"Una ona. Dues ones! Fi", 22, QAccessible::SentenceBoundary, {20, 22}},
        {u"a 1.5 b", 3, QAccessible::SentenceBoundary, {0, 7}}, // a point inside a number
        {u"u\ndos\n", 2, QAccessible::LineBoundary, {2, 6}},
        {u"u\ndos\n", 0, QAccessible::ParagraphBoundary, {0, 2}},
        {u"u\ndos", 5, QAccessible::LineBoundary, {2, 5}},
        {u"u dos", 4, QAccessible::NoBoundary, {0, 5}},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(kit::textUnitAt(text, c.offset, c.type), c.at)
            << text.toStdString() << " at " << c.offset << " of kind " << int(c.type);
    }
    EXPECT_EQ(kit::textUnitBefore(u"1 2 3"_s, 2, QAccessible::WordBoundary), (kit::TextSpan{0, 2}));
    EXPECT_EQ(kit::textUnitBefore(u"1 2 3"_s, 1, QAccessible::WordBoundary), kit::TextSpan{});
    EXPECT_EQ(kit::textUnitAfter(u"1 2 3"_s, 2, QAccessible::WordBoundary), (kit::TextSpan{4, 5}));
    EXPECT_EQ(kit::textUnitAfter(u"1 2 3"_s, 5, QAccessible::WordBoundary), kit::TextSpan{});
}

// Asks every text a screen reader can reach in the window for each kind of unit at
// each offset that matters, as a screen reader's word and line navigation does,
// under a watchdog: each answer comes at once and is a part of the text.
int askEveryText(Form *window, const std::string &when)
{
    QApplication::processEvents();
    QList<Node> nodes;
    collect(QAccessible::queryAccessibleInterface(window), window->objectName(), nodes);
    int texts = 0;
    for (const Node &node : nodes) {
        QAccessibleTextInterface *text = node.iface->textInterface();
        if (!text)
            continue;
        ++texts;
        const std::string where = when + " " + node.path.toStdString();
        const Watchdog watch(where);
        const int n = text->characterCount();
        const QString all = text->text(0, n);
        EXPECT_EQ(all.size(), n) << where;
        for (int offset : {-1, 0, 1, n / 2, n - 1, n, n + 1, n + 7}) {
            for (QAccessible::TextBoundaryType type :
                 {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                  QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
                int start = 0;
                int end = 0;
                const auto check = [&](const QString &part, const char *asked) {
                    if (start == -1 && end == -1) {
                        EXPECT_TRUE(part.isEmpty()) << where << " " << asked;
                        return;
                    }
                    ASSERT_TRUE(0 <= start && start <= end && end <= n)
                        << where << " " << asked << " at " << offset << ": " << start << ", " << end;
                    EXPECT_EQ(part, all.mid(start, end - start)) << where << " " << asked << " at " << offset;
                };
                check(text->textAtOffset(offset, type, &start, &end), "at");
                check(text->textBeforeOffset(offset, type, &start, &end), "before");
                check(text->textAfterOffset(offset, type, &start, &end), "after");
            }
            // Attributes in runs that hold the character asked about.
            if (offset >= 0 && offset < n) {
                int start = 0;
                int end = 0;
                text->attributes(offset, &start, &end);
                EXPECT_TRUE(start <= offset && offset < end) << where << " attributes at " << offset;
            }
        }
    }
    return texts;
}

// An edit a screen reader makes answers at once and is made as typing is, after
// the answer: the box's handler may show a message, which would hold the answer.
// Extents past the text cost nothing (the toolkit asks for every offset up to the
// end it is given).
TEST(ScreenReader, EditsFromAScreenReaderAnswerFirstAndApplyAfter)
{
    auto registry = makeRegistry();
    registry->onQuit = [] {};
    Form *m1 = registry->show(WindowRegistry::moduleName(1));
    QApplication::processEvents();
    auto *box = m1->findChild<QLineEdit *>(u"txtA"_s);
    ASSERT_NE(box, nullptr);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(iface->editableTextInterface(), nullptr);
    const QString before = box->text();
    iface->editableTextInterface()->replaceText(0, int(before.size()), u"2"_s);
    EXPECT_EQ(box->text(), before);
    QApplication::processEvents();
    EXPECT_EQ(box->text(), u"2");
    QAccessibleTextInterface *text = iface->textInterface();
    EXPECT_TRUE(text->characterRect(1000).isNull());
    EXPECT_TRUE(text->characterRect(-1).isNull());
    EXPECT_FALSE(text->characterRect(0).isNull());
    // The read-out takes no edits at all.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(m1->findChild<QLineEdit *>(u"txtTemps"_s))->editableTextInterface(),
              nullptr);
}

TEST(ScreenReader, EveryTextAnswersWordsAndLinesAtOnceAtEveryOffset)
{
    auto registry = makeRegistry();
    registry->onQuit = [] {};
    for (const QString &name : {WindowRegistry::principal, WindowRegistry::about})
        askEveryText(registry->show(name), name.toStdString());
    for (int m = 1; m <= 4; ++m) {
        Form *w = registry->show(WindowRegistry::moduleName(m));
        EXPECT_GT(askEveryText(w, "module " + std::to_string(m)), 0);
        click(w, u"cmdComença");
        click(w, u"cmdPausa");
        askEveryText(w, "module " + std::to_string(m) + " paused");
        click(w, u"cmdPara");
    }
}

// What a screen reader was told last, once the turn's handlers have run.
std::string lastSaid()
{
    QApplication::processEvents();
    const QStringList said = kit::recentAnnouncements();
    return said.isEmpty() ? std::string() : said.back().toStdString();
}

bool startsWith(const std::string &text, const std::string &start)
{
    return text.starts_with(start);
}

// A change the focused control does not show is said, however it came about.
TEST(ScreenReader, ChangesOfStateAndValuesTheProgramMadeAreSaid)
{
    auto registry = makeRegistry();
    registry->onQuit = [] {};
    Form *m1 = registry->show(WindowRegistry::moduleName(1));
    QApplication::processEvents();
    click(m1, u"cmdComença");
    EXPECT_EQ(lastSaid(), "En marxa");
    click(m1, u"cmdPausa");
    EXPECT_TRUE(startsWith(lastSaid(), "En pausa, t = ")) << lastSaid();
    click(m1, u"cmdComença");
    EXPECT_EQ(lastSaid(), "En marxa");
    // A switch that stops the wave, and the values it writes for the new kind.
    click(m1, u"optem");
    const std::string switched = lastSaid();
    // Stopped where it was (continued, it stands paused), then the values written.
    EXPECT_TRUE(startsWith(switched, "En pausa, t = ") && switched.find(": 200. ") != std::string::npos
                && switched.ends_with(": 0.15"))
        << switched;
    click(m1, u"optmecanica");
    lastSaid();
    // A value the start corrects is said with the value it became.
    actions::setText(control(m1, u"txtA"), u"4"_s);
    lastSaid();
    click(m1, u"cmdComença");
    EXPECT_TRUE(lastSaid().ends_with(": 3. En marxa")) << lastSaid();
    click(m1, u"cmdPara");
    EXPECT_TRUE(startsWith(lastSaid(), "Aturada, t = ")) << lastSaid();

    // The time read-out is not read at every tick while the wave runs.
    auto *time = m1->findChild<QLineEdit *>(u"txtTemps"_s);
    QAccessibleTextUpdateEvent tick(time, 0, u"1.0"_s, u"1.1"_s);
    EXPECT_TRUE(kit::toldToScreenReader(tick));
    click(m1, u"cmdComença");
    EXPECT_FALSE(kit::toldToScreenReader(tick));
    click(m1, u"cmdPara");

    // An example loaded and started; slow motion and its step.
    Form *m3 = registry->show(WindowRegistry::moduleName(3));
    QApplication::processEvents();
    EXPECT_EQ(actions::click(m3->findChild<QAction *>(u"mnuexemple1"_s)), QString());
    EXPECT_EQ(lastSaid(), "Exemple carregat: 4 ones. En marxa");
    click(m3, u"cmdLenta");
    EXPECT_EQ(lastSaid(), "Càmera lenta: pas de 0.01 s");
    click(m3, u"cmdLenta");
    EXPECT_EQ(lastSaid(), "Càmera lenta: pas de 0.001 s");
    click(m3, u"cmdLenta");
    click(m3, u"cmdLenta");
    EXPECT_EQ(lastSaid(), "Càmera lenta: pas de 0.00001 s"); // never "1e-05"
    click(m3, u"cmdPara");
}

void press(QWidget *w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyClick(w, key, mods);
}

// The picture from the keyboard: a Tab stop after the run buttons; a cursor said
// in the module's units; probes put, picked, moved, taken away and read; a measure.
TEST(ScreenReader, ThePictureIsTheKeyboardsWayIntoTheWave)
{
    auto registry = makeRegistry();
    registry->onQuit = [] {};
    Form *m3 = registry->show(WindowRegistry::moduleName(3));
    ASSERT_TRUE(testing::activate(m3));
    QApplication::processEvents();
    auto *picture = m3->findChild<PictureWidget *>(u"picture"_s);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(m3->findChild<QWidget *>(u"cmdLenta"_s)->nextInFocusChain(), picture);
    // A plain QObject of the picture's (no meta-object of its own to find it by).
    PictureKeys *keys = nullptr;
    for (QObject *child : picture->children())
        if (auto *k = dynamic_cast<PictureKeys *>(child))
            keys = k;
    ASSERT_NE(keys, nullptr);
    picture->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(keys->active());
    auto *probes = m3->findChild<ProbeSet *>();
    ASSERT_NE(probes, nullptr);

    press(picture, Qt::Key_Home);
    EXPECT_EQ(lastSaid(), "x = 0 mm");
    press(picture, Qt::Key_P);
    EXPECT_EQ(lastSaid(), "Sonda 1 a x = 0 mm");
    press(picture, Qt::Key_Right, Qt::ShiftModifier);
    press(picture, Qt::Key_P);
    ASSERT_EQ(probes->probes().size(), 2u);
    const double tenth = probes->probes()[1].x;
    EXPECT_GT(tenth, 0);
    EXPECT_EQ(lastSaid(), u"Sonda 2 a x = %1 mm"_s.arg(QString::number(tenth, 'f', 0)).toStdString());
    // Picked up, it follows the cursor; Escape puts it back, Enter puts it down.
    press(picture, Qt::Key_Return);
    EXPECT_TRUE(startsWith(lastSaid(), "Sonda 2 agafada")) << lastSaid();
    press(picture, Qt::Key_Right);
    EXPECT_GT(probes->probes()[1].x, tenth);
    press(picture, Qt::Key_Escape);
    EXPECT_EQ(probes->probes()[1].x, tenth);
    press(picture, Qt::Key_Return);
    press(picture, Qt::Key_End);
    press(picture, Qt::Key_Return);
    EXPECT_TRUE(startsWith(lastSaid(), "Sonda 2 deixada a x = ")) << lastSaid();
    EXPECT_GT(probes->probes()[1].x, tenth);
    // S reads them: value, place and period.
    click(m3, u"cmdComença");
    press(picture, Qt::Key_S);
    const std::string readings = lastSaid();
    EXPECT_TRUE(readings.find("Sonda 1: y = ") != std::string::npos
                && readings.find(", a x = 0 mm, T = ") != std::string::npos
                && readings.find(". Sonda 2: y = ") != std::string::npos)
        << readings;
    click(m3, u"cmdPara");
    lastSaid();
    press(picture, Qt::Key_Home);
    press(picture, Qt::Key_Delete);
    EXPECT_EQ(lastSaid(), "Sonda 1 treta");
    EXPECT_EQ(probes->probes().size(), 1u);
    press(picture, Qt::Key_Delete);
    EXPECT_EQ(lastSaid(), "No hi ha cap sonda al cursor");
    // The chart says the same to a screen reader.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(m3->findChild<QWidget *>(u"frmSonda"_s))
                    ->text(QAccessible::Description)
                    .startsWith(u"Sonda 1: y = "));
    // Clicked, the picture is the window's again: → is a step while paused.
    QPoint bare(1, 1);
    for (int y = 1; y < picture->height() && picture->childAt(bare); y += 7)
        for (int x = 1; x < picture->width() && picture->childAt(bare = QPoint(x, y)); x += 7) {
        }
    ASSERT_EQ(picture->childAt(bare), nullptr);
    QTest::mouseClick(picture, Qt::LeftButton, {}, bare);
    EXPECT_FALSE(keys->active());

    // Module 1 measures from the cursor.
    Form *m1 = registry->show(WindowRegistry::moduleName(1));
    ASSERT_TRUE(testing::activate(m1));
    QApplication::processEvents();
    auto *chain = m1->findChild<PictureWidget *>(u"picture"_s);
    chain->setFocus(Qt::TabFocusReason);
    press(chain, Qt::Key_Home);
    press(chain, Qt::Key_M);
    EXPECT_TRUE(m1->findChild<QAction *>(u"mnuMesurar"_s)->isChecked());
    press(chain, Qt::Key_Return);
    EXPECT_TRUE(startsWith(lastSaid(), "Primer punt a x = 0.200 m")) << lastSaid();
    // Escape lets go of a first point, as it puts a picked probe back.
    press(chain, Qt::Key_Escape);
    EXPECT_EQ(lastSaid(), "Primer punt descartat");
    press(chain, Qt::Key_Return);
    press(chain, Qt::Key_Right, Qt::ShiftModifier);
    press(chain, Qt::Key_Return);
    EXPECT_TRUE(startsWith(lastSaid(), "Distància=")) << lastSaid();
    EXPECT_EQ(lastSaid(), m1->findChild<QLineEdit *>(u"txtDist"_s)->text().toStdString());
    press(chain, Qt::Key_M);
    EXPECT_FALSE(m1->findChild<QAction *>(u"mnuMesurar"_s)->isChecked());

    // The cursor goes over the chain, from its first particle to its last,
    // whatever the window's size.
    press(chain, Qt::Key_End);
    const std::string end = lastSaid();
    m1->resize(m1->width() / 2, m1->height() / 2);
    QApplication::processEvents();
    press(chain, Qt::Key_Home);
    press(chain, Qt::Key_End);
    EXPECT_EQ(lastSaid(), end);

    // F6 takes the keyboard to the probes' chart in its own window; Escape back.
    press(chain, Qt::Key_P);
    QApplication::processEvents();
    press(chain, Qt::Key_F6);
    QApplication::processEvents();
    QWidget *chart = m1->findChild<QWidget *>(u"frmSonda"_s);
    ASSERT_NE(chart, nullptr);
    // Its own window's focus (the offscreen platform activates no window).
    EXPECT_NE(chart->window(), m1);
    EXPECT_EQ(chart->window()->focusWidget(), chart);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(chart)->text(QAccessible::Description).startsWith(u"Sonda 1: "));

    // Module 2 takes no probes: P shows the polariser nearest the cursor from the
    // front.
    Form *m2 = registry->show(WindowRegistry::moduleName(2));
    ASSERT_TRUE(testing::activate(m2));
    QApplication::processEvents();
    auto *string = m2->findChild<PictureWidget *>(u"picture"_s);
    string->setFocus(Qt::TabFocusReason);
    press(string, Qt::Key_Home);
    press(string, Qt::Key_P);
    EXPECT_TRUE(startsWith(lastSaid(), "Polaritzador 1 vist de cara")) << lastSaid();
    QWidget *front = m2->findChild<QWidget *>(u"frmVistaFrontal(0)"_s);
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(front->isVisible());
}

} // namespace
} // namespace sinuet
