#include "app/Windows.h"
#include "automation/ControlActions.h"
#include "kit/Form.h"
#include "kit/Timer.h"
#include "render/PictureWidget.h"
#include "shell/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace sinuet {
namespace {

// The presenter mode: F5 (or the picture menu's item) shows the picture alone,
// full screen, with a large time read-out; Space runs and pauses, → steps, Esc
// comes back to the window as it was.
TEST(Presenter, ThePictureAloneFullScreenRunByTheKeys)
{
    auto registry = makeRegistry();
    for (int module : {1, 3}) {
        SCOPED_TRACE(module);
        Form *w = registry->show(WindowRegistry::moduleName(module));
        QApplication::processEvents();
        auto *picture = w->findChild<PictureWidget *>(QStringLiteral("picture"));
        auto *start = w->findChild<QPushButton *>(QStringLiteral("cmdComença"));
        auto *readOut = w->findChild<QLineEdit *>(QStringLiteral("txtTemps"));
        ASSERT_TRUE(picture && start && readOut);
        const auto key = [&](const QString &name) { EXPECT_TRUE(actions::pressKey(w, name).isEmpty()); };
        picture->setFocus();
        if (module == 1)
            EXPECT_TRUE(actions::click(w->findChild<QAction *>(QStringLiteral("actPresentació"))).isEmpty());
        else
            key(QStringLiteral("F5"));
        QApplication::processEvents();
        EXPECT_TRUE(w->isFullScreen());
        EXPECT_TRUE(start->isHidden());
        auto *time = w->findChild<QLabel *>(QStringLiteral("lblTempsPresentació"));
        ASSERT_TRUE(time);
        EXPECT_TRUE(time->isVisible());
        EXPECT_GT(time->font().pointSizeF(), 2 * QApplication::font().pointSizeF());

        key(QStringLiteral("Space"));
        Timer::tickAll();
        Timer::tickAll();
        EXPECT_EQ(time->text(), readOut->text());
        EXPECT_FALSE(time->text().isEmpty());
        key(QStringLiteral("Space")); // paused
        const QString paused = readOut->text();
        key(QStringLiteral("Right")); // a step
        EXPECT_NE(readOut->text(), paused);
        EXPECT_EQ(time->text(), readOut->text());
        // Another key brings the controls back for a while.
        key(QStringLiteral("120"));
        EXPECT_FALSE(start->isHidden());

        key(QStringLiteral("Escape"));
        QApplication::processEvents();
        EXPECT_FALSE(w->isFullScreen());
        EXPECT_FALSE(start->isHidden());
        EXPECT_FALSE(time->isVisible());
        EXPECT_FALSE(w->findChild<QAction *>(QStringLiteral("actPresentació"))->isChecked());
        w->hide();
    }
}

} // namespace
} // namespace sinuet
