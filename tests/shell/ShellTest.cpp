#include "app/Windows.h"
#include "kit/TextBox.h"
#include "kit/Timer.h"
#include "module1/frmOnes1.h"
#include "shell/Application.h"
#include "shell/RunControl.h"
#include "shell/WindowRegistry.h"
#include "shell/frmAbout.h"
#include "shell/frmOnesPrincipal.h"
#include "support/Activate.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace sinuet {
namespace {

class Shell : public ::testing::Test {
protected:
    void SetUp() override
    {
        registry = makeRegistry();
        registry->onQuit = [this] { ++quits; };
        menu = static_cast<frmOnesPrincipal *>(registry->show(WindowRegistry::principal));
        EXPECT_TRUE(sinuet::testing::activate(menu));
    }

    std::unique_ptr<WindowRegistry> registry;
    frmOnesPrincipal *menu = nullptr;
    int quits = 0;
};

TEST_F(Shell, StartsWithTheMainMenuAloneLoaded)
{
    EXPECT_EQ(registry->loadedNames(), QStringList{WindowRegistry::principal});
    EXPECT_EQ(menu->windowTitle(), u"Sinuet! Estudi dels fenòmens Ondulatoris");
    EXPECT_EQ(menu->Label1->text(), u"Sinuet!");
    EXPECT_EQ(menu->Label1->toolTip(), u"Tria un dels MÒDULS o el botó de Sortir ");
    EXPECT_EQ(menu->Label2->text(), u"estudi dels fenòmens ondulatoris ");
    EXPECT_EQ(menu->Image1->toolTip(), u"Tria un dels mòduls o el botó de sortir");
    EXPECT_EQ(menu->cmd(1)->text(), u"Mòdul &1: Introducció a les ones");
    EXPECT_EQ(menu->cmd(2)->text(), u"Mòdul 2:   Ones a un món en 3 D ");
    EXPECT_EQ(menu->cmd(3)->text(), u"Mòdul 3: Composició d'ones");
    EXPECT_EQ(menu->cmd(4)->text(), u"Mòdul 4:   Ones i medi ");
    EXPECT_EQ(menu->findChild<QPushButton *>(QStringLiteral("cmd(1)")), menu->cmd(1));
    EXPECT_EQ(menu->defaultButton(), menu->cmd(1));
    // Buttons side by side, left to right, below the banner; about top right.
    for (int i = 1; i < 4; ++i)
        EXPECT_LT(menu->cmd(i)->x(), menu->cmd(i + 1)->x());
    EXPECT_GT(menu->cmd(1)->y(), menu->Image1->geometry().bottom());
    EXPECT_GT(menu->cmdAbout->x(), menu->width() / 2);
    EXPECT_GT(menu->cmdSortir->y(), menu->cmd(1)->geometry().bottom());
}

TEST_F(Shell, EveryModuleTheProgramRegistersIsEnabled)
{
    ASSERT_FALSE(registry->moduleNames().isEmpty());
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(menu->cmd(i)->isEnabled(), registry->isAvailable(WindowRegistry::moduleName(i))) << i;
}

TEST(ShellWithoutModules, ModulesWithoutAWindowAreDisabledAndSaySo)
{
    WindowRegistry bare;
    bare.add(WindowRegistry::principal, [](WindowRegistry &r) { return new frmOnesPrincipal(r); });
    auto *menu = static_cast<frmOnesPrincipal *>(bare.show(WindowRegistry::principal));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(menu->cmd(i)->isEnabled()) << i;
        EXPECT_EQ(menu->cmd(i)->toolTip(), u"Aquest mòdul encara no està disponible");
    }
    menu->cmd_Click(2);
    EXPECT_TRUE(menu->isVisible()); // nothing to show: the menu stays
    menu->cmd_Click(9);
    EXPECT_TRUE(menu->isVisible());
}

// Whatever module windows the program registers, each fulfils the frame: its
// controls under their names, Enter and Escape on the run buttons, stopped at
// load, and every window-level value it declares readable by name.
TEST_F(Shell, EveryModuleWindowFulfilsTheFrame)
{
    for (const QString &name : registry->moduleNames()) {
        SCOPED_TRACE(name.toStdString());
        const int module = name.right(1).toInt();
        Form *w = registry->show(name);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->windowTitle().contains(u"—"));
        for (const char *control : {"cmdComença", "cmdPausa", "cmdPara", "cmdSortir", "txtTemps"})
            EXPECT_NE(w->findChild<QWidget *>(QString::fromUtf8(control)), nullptr) << control;
        for (int m = 1; m <= 4; ++m)
            EXPECT_EQ(w->findChild<QPushButton *>(QStringLiteral("cmdMòdul%1").arg(m)) != nullptr, m != module) << m;
        auto *start = w->findChild<QPushButton *>(QStringLiteral("cmdComença"));
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->text(), u"Comença");
        EXPECT_EQ(w->defaultButton(), start);
        EXPECT_EQ(w->cancelButton(), w->findChild<QPushButton *>(QStringLiteral("cmdPara")));
        auto *timer = w->findChild<Timer *>(QStringLiteral("Timer1"));
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->interval(), 0);
        EXPECT_NE(w->findChild<QMenu *>(QStringLiteral("mnuInf")), nullptr);
        EXPECT_EQ(w->windowValue(QStringLiteral("Temps")).toFloat(), 0.0f);
        for (const QString &value : w->values().names())
            EXPECT_TRUE(w->windowValue(value).isValid()) << qPrintable(value);
    }
}

// F1, the help key: the main menu's about box; in a module window, wherever the
// focus is, its first information text, as its menu's first item shows it.
TEST_F(Shell, F1ShowsHelp)
{
    QTest::keyClick(menu, Qt::Key_F1);
    Form *about = registry->loaded(WindowRegistry::about);
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    for (const QString &name : registry->moduleNames()) {
        SCOPED_TRACE(name.toStdString());
        Form *w = registry->show(name);
        EXPECT_TRUE(sinuet::testing::activate(w));
        auto *info = w->findChild<QMenu *>(QStringLiteral("mnuInf"));
        ASSERT_TRUE(info && !info->actions().isEmpty());
        testing::Messages shown;
        info->actions().constFirst()->trigger();
        ASSERT_EQ(shown.list.size(), 1);
        auto *start = w->findChild<QPushButton *>(QStringLiteral("cmdComença"));
        for (QWidget *focus : {static_cast<QWidget *>(w), static_cast<QWidget *>(start)}) {
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_F1);
        }
        ASSERT_EQ(shown.list.size(), 3);
        EXPECT_EQ(shown.list[1], shown.list[0]);
        EXPECT_EQ(shown.list[2], shown.list[0]);
    }
}

TEST_F(Shell, TitlesAreTheWindowsOwnWithNothingAppended)
{
    // A display name of its own would make the toolkit add it to every title bar.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_EQ(menu->windowTitle(), u"Sinuet! Estudi dels fenòmens Ondulatoris");
}

TEST_F(Shell, EnterOpensModuleOneAndItComesBackWithItsState)
{
    QTest::keyClick(menu, Qt::Key_Return);
    auto *one = static_cast<frmOnes1 *>(registry->loaded(WindowRegistry::moduleName(1)));
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(one->isVisible());
    EXPECT_FALSE(menu->isVisible());
    one->txtA->setText(QStringLiteral("2"));
    one->run().cmdComença_Click();
    Timer::tickAll();
    QTest::mouseClick(one->run().cmdSortir, Qt::LeftButton);
    EXPECT_TRUE(menu->isVisible());
    Timer::tickAll(); // hidden and still running
    QTest::mouseClick(menu->cmd(1), Qt::LeftButton);
    EXPECT_EQ(registry->loaded(WindowRegistry::moduleName(1)), one);
    EXPECT_EQ(registry->loadCount(WindowRegistry::moduleName(1)), 1);
    EXPECT_EQ(one->txtA->text(), u"2");
    EXPECT_FLOAT_EQ(one->Temps, 0.2f);
}

TEST_F(Shell, TheAboutBoxIsSingleAndBuiltAfreshAfterClosing)
{
    QTest::mouseClick(menu->cmdAbout, Qt::LeftButton);
    QTest::mouseClick(menu->cmdAbout, Qt::LeftButton);
    EXPECT_EQ(registry->loadCount(WindowRegistry::about), 1);
    const auto tops = QApplication::topLevelWidgets();
    EXPECT_EQ(std::count_if(tops.begin(), tops.end(),
                            [](QWidget *w) { return w->objectName() == u"frmAbout" && w->isVisible(); }),
              1);
    auto *about = static_cast<frmAbout *>(registry->loaded(WindowRegistry::about));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(menu->isVisible()); // not modal: the menu stays usable
    EXPECT_EQ(about->windowTitle(), u"Sobre Sinuet!");
    EXPECT_EQ(about->lblVersion->text(), u"v. 1     ***  desembre 2004***");
    EXPECT_EQ(about->cmdOK->text(), u"Acceptar");
    EXPECT_TRUE(sinuet::testing::activate(about));
    QTest::keyClick(about, Qt::Key_Escape);
    QApplication::processEvents(); // the deferred delete
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(registry->loaded(WindowRegistry::about), nullptr);
    QTest::mouseClick(menu->cmdAbout, Qt::LeftButton);
    EXPECT_EQ(registry->loadCount(WindowRegistry::about), 2);
    auto *again = static_cast<frmAbout *>(registry->loaded(WindowRegistry::about));
    EXPECT_TRUE(sinuet::testing::activate(again));
    QTest::keyClick(again, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(registry->loaded(WindowRegistry::about), nullptr);
}

TEST_F(Shell, SortirEndsTheProgramEvenWithAModuleRunningHidden)
{
    menu->cmd_Click(1);
    auto *one = static_cast<frmOnes1 *>(registry->loaded(WindowRegistry::moduleName(1)));
    one->run().cmdComença_Click();
    one->run().cmdSortir_Click();
    QTest::mouseClick(menu->cmdSortir, Qt::LeftButton);
    EXPECT_EQ(quits, 1);
    menu->close(); // the close box does the same
    EXPECT_EQ(quits, 2);
}

TEST_F(Shell, QuitStopsEveryTimer)
{
    menu->cmd_Click(1);
    auto *one = static_cast<frmOnes1 *>(registry->loaded(WindowRegistry::moduleName(1)));
    one->run().cmdComença_Click();
    registry->onQuit = nullptr;
    WindowRegistry fresh; // the default quit, on a registry of its own
    fresh.onQuit();
    EXPECT_EQ(one->run().Timer1->interval(), 0);
}

} // namespace
} // namespace sinuet

#include "shell/ToolWindow.h"

namespace sinuet {
namespace {

// A tool window hides with its owner and comes back with it, where it was beside
// or over it and as large, even where the owner comes back elsewhere; it moves
// with its owner.
TEST(ToolWindow, ComesBackWithItsOwnerWhereItWasAndMovesWithIt)
{
    QWidget owner;
    owner.setGeometry(100, 100, 400, 300);
    owner.show();
    ToolWindow tool(&owner, QStringLiteral("frmEina"), Text::verbatim(QStringLiteral("Eina")), [] {});
    tool.resize(150, 80);
    tool.show();
    tool.move(owner.pos() + QPoint(200, 50));
    const QSize size = tool.size();

    owner.hide();
    EXPECT_FALSE(tool.isVisible());
    EXPECT_TRUE(tool.hiddenWithOwner());
    owner.move(300, 120);
    owner.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(tool.isVisible());
    EXPECT_FALSE(tool.hiddenWithOwner());
    EXPECT_EQ(tool.pos() - owner.pos(), QPoint(200, 50));
    EXPECT_EQ(tool.size(), size);

    owner.move(320, 140);
    QCoreApplication::processEvents();
    EXPECT_EQ(tool.pos() - owner.pos(), QPoint(200, 50));
}

} // namespace
} // namespace sinuet
