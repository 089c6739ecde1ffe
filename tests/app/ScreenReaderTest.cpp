// What a screen reader finds in each window, walked through the toolkit's
// accessibility interface (the one the desktop's accessibility bus reads), in the
// states the windows go through.

#include "app/Windows.h"
#include "automation/ControlActions.h"
#include "kit/Controls.h"
#include "kit/Form.h"
#include "kit/Translation.h"
#include "shell/WindowRegistry.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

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
// title may come first); a menu item with a check mark a check box (an option in
// a single choice) with its state; no list item focused in a list without the
// focus; the picture an image with a description.
void checkWindow(Form *window, const std::string &when)
{
    QApplication::processEvents();
    QList<Node> nodes;
    collect(QAccessible::queryAccessibleInterface(window), window->objectName(), nodes);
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
            if (a->isCheckable()) {
                EXPECT_TRUE(role == QAccessible::CheckBox || role == QAccessible::RadioButton) << where;
                EXPECT_TRUE(n.iface->state().checkable) << where;
                EXPECT_EQ(bool(n.iface->state().checked), a->isChecked()) << where;
            } else {
                EXPECT_EQ(role, QAccessible::MenuItem) << where;
            }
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

// A menu item as a screen reader meets it: a check mark a check box, the shortcut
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
    EXPECT_EQ(full->role(), QAccessible::CheckBox);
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
}

} // namespace
} // namespace sinuet
