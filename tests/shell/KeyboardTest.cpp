// Every module window, as a keyboard or a screen reader meets it.
#include "app/Windows.h"
#include "kit/Form.h"
#include "kit/TextBox.h"
#include "module1/frmOnes1.h"
#include "shell/RunControl.h"
#include "shell/WindowRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace sinuet {
namespace {

// The controls Tab visits from `first`, in order, once round.
QList<QWidget *> tabChain(QWidget *window)
{
    QList<QWidget *> chain;
    QWidget *w = window;
    for (int k = 0; k < 1000; ++k) {
        w = w->nextInFocusChain();
        if (w == window)
            break;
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
        if (!qobject_cast<QAbstractButton *>(c) && !qobject_cast<QLineEdit *>(c))
            continue;
        const QString name = c->accessibleName();
        EXPECT_FALSE(name.isEmpty()) << c->objectName().toStdString();
        EXPECT_FALSE(name.contains(u'&')) << name.toStdString();
    }
    // Reading order: a control later in the chain stands lower, or on the same row
    // to the right, or in a later frame of the same row.
    for (qsizetype k = 0; k + 1 < chain.size(); ++k) {
        const QRect a(chain[k]->mapTo(w, QPoint()), chain[k]->size());
        const QRect b(chain[k + 1]->mapTo(w, QPoint()), chain[k + 1]->size());
        const bool lower = b.top() >= a.top() - a.height() / 2;
        const bool backUp = b.bottom() < a.top();
        EXPECT_TRUE(lower || b.left() > a.left() || !backUp)
            << chain[k]->objectName().toStdString() << " then " << chain[k + 1]->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Modules, Keyboard, ::testing::Values(1, 2, 3, 4));

TEST(KeyboardModule1, TabGoesThroughTheParametersInOrderAndNamesSayWhatTheyAre)
{
    auto registry = makeRegistry();
    registry->onQuit = [] {};
    auto *w = static_cast<frmOnes1 *>(registry->show(WindowRegistry::moduleName(1)));
    QApplication::processEvents();
    const QStringList chain = names(tabChain(w));
    const auto a = chain.indexOf(QStringLiteral("txtA"));
    ASSERT_GE(a, 0) << chain.join(u' ').toStdString();
    EXPECT_EQ(chain.mid(a, 3), (QStringList{QStringLiteral("txtA"), QStringLiteral("txtF"), QStringLiteral("txtL")}));
    // The buttons of the top row come first, left to right.
    EXPECT_LT(chain.indexOf(QStringLiteral("cmdMòdul2")), chain.indexOf(QStringLiteral("cmdMòdul3")));
    EXPECT_LT(chain.indexOf(QStringLiteral("cmdMòdul3")), chain.indexOf(QStringLiteral("cmdComença")));
    EXPECT_LT(chain.indexOf(QStringLiteral("cmdComença")), a);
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
    auto *a = w->findChild<QLineEdit *>(QStringLiteral("txtA(1)"));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->accessibleName().startsWith(u"Ona nº 2: Amplitud")) << a->accessibleName().toStdString();
}

} // namespace
} // namespace sinuet
