#include "app/Windows.h"
#include "kit/Form.h"
#include "kit/Timer.h"
#include "module1/InfoTexts.h"
#include "module2/InfoTexts.h"
#include "module3/InfoTexts.h"
#include "module4/InfoTexts.h"
#include "shell/RunControl.h"
#include "shell/WindowRegistry.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace sinuet {
namespace {

struct InfoItem {
    const char *name;
    const char16_t *caption;
    std::function<QString()> text;
};

struct ModuleInfo {
    int module;
    std::vector<InfoItem> items; // in the menu's order
};

// Every module window's "&Informació" menu: its items, in order, each showing its
// text in a message box while the wave goes on, its time unchanged.
TEST(ModuleWindows, InformationItemsShowTheirTextsWhileTheWaveGoesOn)
{
    const ModuleInfo modules[] = {
        {1,
         {{"mnuQR", u"Què representa", module1::textQueRepresenta},
          {"mnuUnitats", u"Unitats", module1::textUnitats},
          {"mnuNoVa", u"No em funciona...", module1::textNoEmFunciona},
          {"mnuLimitacions", u"Limitacions", module1::textLimitacions}}},
        {2,
         {{"mnuQR", u"Què representa", module2::textQueRepresenta},
          {"mnuNoVa", u"No em funciona...", module2::textNoEmFunciona},
          {"mnuUnitats", u"Unitats", module2::textUnitats}}},
        {3,
         {{"mnuQR", u"Què representa", module3::textQueRepresenta},
          {"mnuNoVa", u"No em funciona", module3::textNoEmFunciona},
          {"mnuLimitacions", u"Limitacions", module3::textLimitacions}}},
        {4,
         {{"mnuRepr", u"Què representa", module4::textQueRepresenta},
          {"mnuUnitats", u"Les unitats", module4::textUnitats},
          {"mnuLimitacions", u"Limitacions", module4::textLimitacions},
          {"mnuNoVa", u"&No em funciona...", module4::textNoEmFunciona}}},
    };
    testing::LocaleScope locale{testing::pointLocale()};
    const auto registry = makeRegistry();
    for (const ModuleInfo &m : modules) {
        SCOPED_TRACE(m.module);
        Form *w = registry->show(WindowRegistry::moduleName(m.module));
        ASSERT_NE(w, nullptr);
        auto *menu = w->findChild<QMenu *>(QStringLiteral("mnuInf"));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), u"&Informació");
        const QList<QAction *> actions = menu->actions();
        ASSERT_EQ(actions.size(), qsizetype(m.items.size()));

        {
            testing::Messages quiet; // a start may have its own messages
            w->findChild<QPushButton *>(QStringLiteral("cmdComença"))->click();
            Timer::tickAll();
        }
        const QVariant temps = w->windowValue(QStringLiteral("Temps"));
        testing::Messages messages;
        for (std::size_t k = 0; k < m.items.size(); ++k) {
            const InfoItem &item = m.items[k];
            QAction *action = actions[qsizetype(k)];
            EXPECT_EQ(action->objectName(), QString::fromLatin1(item.name));
            EXPECT_EQ(action->text(), QString::fromUtf16(item.caption));
            action->trigger();
            ASSERT_EQ(messages.list.size(), qsizetype(k + 1));
            EXPECT_EQ(messages.list.back(), item.text()) << item.name;
        }
        EXPECT_EQ(w->windowValue(QStringLiteral("Temps")), temps);
        EXPECT_GT(w->findChild<Timer *>(QStringLiteral("Timer1"))->interval(), 0);
        w->findChild<QPushButton *>(QStringLiteral("cmdPara"))->click();
    }
}

// Enter right after a window is shown presses its default button, as on a real
// display: the focus starts on it, and the key goes to the focused control. Shown
// again after another window, the same.
TEST(ModuleWindows, EnterRightAfterAWindowIsShownPressesItsDefaultButton)
{
    testing::LocaleScope locale{testing::pointLocale()};
    testing::Messages messages;
    const auto registry = makeRegistry();
    const auto enter = [](Form *w) {
        QWidget *focused = w->focusWidget();
        ASSERT_NE(focused, nullptr) << qPrintable(w->objectName());
        QTest::keyClick(focused, Qt::Key_Return);
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The main menu: Module 1.
        Form *menu = registry->show(WindowRegistry::principal);
        enter(menu);
        EXPECT_EQ(registry->active()->objectName(), WindowRegistry::moduleName(1));
        // Each module: its wave starts; then the next module, by its button.
        for (int m = 1; m <= 4; ++m) {
            Form *w = registry->show(WindowRegistry::moduleName(m));
            auto *timer = w->findChild<Timer *>(QStringLiteral("Timer1"));
            enter(w);
            EXPECT_GT(timer->interval(), 0) << m;
            EXPECT_EQ(registry->active(), w) << m;
            w->findChild<QPushButton *>(QStringLiteral("cmdPara"))->click();
            QPushButton *next = m < 4 ? w->findChild<QPushButton *>(QStringLiteral("cmdMòdul%1").arg(m + 1))
                                      : w->findChild<QPushButton *>(QStringLiteral("cmdSortir"));
            next->setFocus(); // a click leaves the focus on the button
            next->click();
        }
    }
    EXPECT_TRUE(messages.list.isEmpty()) << qPrintable(messages.list.join(u'|'));
}

} // namespace
} // namespace sinuet
