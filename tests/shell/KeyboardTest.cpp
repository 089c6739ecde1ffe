// Every module window, as a keyboard or a screen reader meets it.
#include "app/Windows.h"
#include "automation/ControlActions.h"
#include "kit/Form.h"
#include "kit/TextBox.h"
#include "module1/frmOnes1.h"
#include "shell/RunControl.h"
#include "shell/WindowRegistry.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace sinuet {
namespace {

using namespace Qt::StringLiterals;

// The controls Tab visits from `first`, in order, once round.
QList<QWidget *> tabChain(QWidget *window)
{
    QList<QWidget *> chain;
    QWidget *w = window;
    // The bound stops the walk if the focus chain never comes back to the window.
    for (int k = 0; k < 1000; ++k) {
        w = w->nextInFocusChain();
        if (w == window)
            break;
        // Kept are the controls Tab can land on that are shown and enabled in this window; other
        // top-level windows, and widgets that belong to them, are passed over even when they sit
        // in the chain.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled() && !w->isWindow()
            && w->window() == window)
            chain << w;
    }
    return chain;
}

QStringList names(const QList<QWidget *> &widgets)
{
    QStringList list;
    for (QWidget *w : widgets)
        list << w->objectName();
    return list;
}

// The parameter is the module number, from 1 to 4.
class Keyboard : public ::testing::TestWithParam<int> {};

TEST_P(Keyboard, EveryBoxOptionAndButtonHasACatalanNameAndTabReadsInRows)
{
    auto registry = makeRegistry();
    registry->onQuit = [] {};
    Form *w = registry->show(WindowRegistry::moduleName(GetParam()));
    QApplication::processEvents(); // the arrangement waits for the controls' places
    const QList<QWidget *> chain = tabChain(w);
    ASSERT_FALSE(chain.isEmpty());
    for (QWidget *c : chain) {
        // Only buttons and text boxes must carry a name; other stops in the chain, such as
        // sliders, are not checked.
        if (!qobject_cast<QAbstractButton *>(c) && !qobject_cast<QLineEdit *>(c))
            continue;
        const QString name = c->accessibleName();
        EXPECT_FALSE(name.isEmpty()) << c->objectName().toStdString();
        // An '&' would be a shortcut marker that leaked into what is spoken.
        EXPECT_FALSE(name.contains(u'&')) << name.toStdString();
    }
    // Reading order: a control later in the chain stands lower, or on the same row
    // to the right, or in a later frame of the same row.
    for (qsizetype k = 0; k + 1 < chain.size(); ++k) {
        // Both rectangles are mapped into the window's coordinates, so controls inside different
        // frames are compared in one space.
        const QRect a(chain[k]->mapTo(w, QPoint()), chain[k]->size());
        const QRect b(chain[k + 1]->mapTo(w, QPoint()), chain[k + 1]->size());
        // Half a height of tolerance for rows that are not quite aligned: with a.top 100 and a
        // height of 20, a b.top of 90 still counts as lower.
        const bool lower = b.top() >= a.top() - a.height() / 2;
        // The next control lies wholly above the current one.
        const bool backUp = b.bottom() < a.top();
        // This fails only when b lies wholly above a and starts no further right than a does.
        EXPECT_TRUE(lower || b.left() > a.left() || !backUp)
            << chain[k]->objectName().toStdString() << " then " << chain[k + 1]->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Modules, Keyboard, ::testing::Values(1, 2, 3, 4));

TEST(KeyboardModule1, TabGoesThroughTheParametersInOrderAndNamesSayWhatTheyAre)
{
    auto registry = makeRegistry();
    registry->onQuit = [] {};
    // The cast relies on module 1's window being a frmOnes1, so that its fields can be reached.
    auto *w = static_cast<frmOnes1 *>(registry->show(WindowRegistry::moduleName(1)));
    QApplication::processEvents();
    const QStringList chain = names(tabChain(w));
    const auto a = chain.indexOf(QStringLiteral("txtA"));
    // Asserted, so that `mid` is never taken from a position of -1.
    ASSERT_GE(a, 0) << chain.join(u' ').toStdString();
    // The three parameter boxes are consecutive stops, in this order.
    EXPECT_EQ(chain.mid(a, 3), (QStringList{QStringLiteral("txtA"), QStringLiteral("txtF"), QStringLiteral("txtL")}));
    // The buttons of the top row come first, left to right.
    EXPECT_LT(chain.indexOf(QStringLiteral("cmdMòdul2")), chain.indexOf(QStringLiteral("cmdMòdul3")));
    EXPECT_LT(chain.indexOf(QStringLiteral("cmdMòdul3")), chain.indexOf(QStringLiteral("cmdComença")));
    EXPECT_LT(chain.indexOf(QStringLiteral("cmdComença")), a);
    // The name is prefixed with the title of its frame.
    EXPECT_EQ(w->txtA->accessibleName(), u"Paràmetres: Amplitud (m)");
    EXPECT_EQ(w->run().cmdSortir->accessibleName(), u"Sortir");
    EXPECT_EQ(w->optTransversal->accessibleName(), u"Transversal");
}

TEST(KeyboardModule3, BoxesInAGridAreNamedByTheirRowAndColumn)
{
    auto registry = makeRegistry();
    registry->onQuit = [] {};
    Form *w = registry->show(WindowRegistry::moduleName(3));
    QApplication::processEvents();
    // Index 1 is spoken as "Ona nº 2": indices count from 0, the spoken numbers from 1.
    auto *a = w->findChild<QLineEdit *>(QStringLiteral("txtA(1)"));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->accessibleName().startsWith(u"Ona nº 2: Amplitud")) << a->accessibleName().toStdString();
}

// What a screen reader says for a control of the window, as the script mode's
// `get` reports it.
QString spokenName(Form *w, const QString &control)
{
    return actions::describe(w->findChild<QObject *>(control)).value(QStringLiteral("accessible")).toString();
}

TEST(ScreenReaderNames, FollowWhatTheControlsShowAfterEveryChange)
{
    auto registry = makeRegistry();
    registry->onQuit = [] {};
    // Finds a control by its object name and clicks it through the same actions the script mode
    // uses.
    auto click = [](Form *w, const char16_t *name) {
        actions::click(w->findChild<QObject *>(QString::fromUtf16(name)));
    };

    Form *m1 = registry->show(WindowRegistry::moduleName(1));
    QApplication::processEvents();
    click(m1, u"cmdComença");
    // After a start and then a pause, the start button is read as "Continua".
    click(m1, u"cmdPausa");
    EXPECT_EQ(spokenName(m1, QStringLiteral("cmdComença")), u"Continua");
    // The picture: an image, described as it stands when it stops changing.
    QWidget *picture = m1->findChild<QWidget *>(QStringLiteral("picture"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(picture)->role(), QAccessible::Graphic);
    EXPECT_TRUE(actions::describe(picture).value(u"description"_s).toString().contains(u"; en pausa, t = "));
    // Its menu from the keyboard.
    auto *menu = m1->findChild<QMenu *>(QStringLiteral("mnuImatge"));
    // Shift+F10, sent to a control of the window, opens the picture's menu without a mouse.
    QTest::keyClick(m1->findChild<QWidget *>(QStringLiteral("cmdPausa")), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(menu->isVisible());
    // Closed again, so the open menu does not get in the way of the clicks that follow.
    menu->hide();
    // Choosing this option changes the units that are spoken, to GHz and cm.
    click(m1, u"optem");
    EXPECT_TRUE(spokenName(m1, QStringLiteral("txtF")).contains(u"GHz")) << spokenName(m1, u"txtF"_s).toStdString();
    EXPECT_TRUE(spokenName(m1, QStringLiteral("txtL")).contains(u"cm")) << spokenName(m1, u"txtL"_s).toStdString();
    click(m1, u"mnuNPunts");
    EXPECT_TRUE(spokenName(m1, QStringLiteral("txtRespostes")).contains(u"nombre de punts"));
    // Spelled out where the screen abbreviates; read-outs reached by Tab.
    EXPECT_EQ(spokenName(m1, QStringLiteral("txtDist")), u"Distància");
    EXPECT_EQ(spokenName(m1, QStringLiteral("txtTemps")), u"Temps");
    EXPECT_TRUE(m1->findChild<QWidget *>(QStringLiteral("txtTemps"))->focusPolicy() & Qt::TabFocus);

    // Each box of Module 2's components after its own label, the polarisers'
    // options after their station.
    Form *m2 = registry->show(WindowRegistry::moduleName(2));
    QApplication::processEvents();
    // Each box is named after its own label; index 1 of the polariser controls is spoken as
    // "Polaritzador 2".
    const struct {
        const char16_t *box;
        const char16_t *name;
    } boxes[] = {{u"txtA(0)", u"Longitudinal: Amplitud"},
                 {u"txtW(0)", u"Longitudinal: ω"},
                 {u"txtL(0)", u"Longitudinal: λ"},
                 {u"txtFi(0)", u"Longitudinal: φ(0)"},
                 {u"optInclinat(1)", u"Polaritzador 2: Inclinat"},
                 {u"txtInclinació(1)", u"Polaritzador 2: Angle d'inclinació (º)"}};
    for (const auto &b : boxes)
        EXPECT_EQ(spokenName(m2, QString::fromUtf16(b.box)), QString::fromUtf16(b.name));

    Form *m3 = registry->show(WindowRegistry::moduleName(3));
    QApplication::processEvents();
    // Both toggles are clicked, so each button's spoken name must switch to the opposite action.
    click(m3, u"cmdMostraSuma");
    click(m3, u"cmdOcultaComponents");
    EXPECT_EQ(spokenName(m3, QStringLiteral("cmdMostraSuma")), u"Oculta Suma");
    EXPECT_EQ(spokenName(m3, QStringLiteral("cmdOcultaComponents")), u"Mostra Components");
    EXPECT_EQ(spokenName(m3, QStringLiteral("cmdLenta")), u"Càmera lenta");
    EXPECT_TRUE(m3->findChild<QWidget *>(QStringLiteral("HSncomponents"))->focusPolicy() & Qt::TabFocus);

    // A read-out that stays disabled says its value.
    Form *m4 = registry->show(WindowRegistry::moduleName(4));
    QApplication::processEvents();
    click(m4, u"cmdComença");
    // The wavelength read-out is the second one, hence the number 2 in its name.
    const QString wavelength = spokenName(m4, QStringLiteral("txtLong(1)"));
    EXPECT_TRUE(wavelength.startsWith(u"Longitud d'ona 2: ")) << wavelength.toStdString();
    // The name ends with the box's trimmed text, so the value itself is spoken even though the box
    // stays disabled.
    EXPECT_TRUE(wavelength.endsWith(m4->findChild<QLineEdit *>(QStringLiteral("txtLong(1)"))->text().trimmed()));
}

} // namespace
} // namespace sinuet
