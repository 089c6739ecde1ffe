#include "app/Windows.h"
#include "kit/Form.h"
#include "shell/WindowRegistry.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QStyle>

#include <gtest/gtest.h>

#include <cmath>

namespace sinuet {
namespace {

// What opens from a window (its menus, a message box, a file dialog) and the
// style's own sizes are at the window's scale, on whatever screen the test runs
// (the test command runs it on several).
class Scale : public ::testing::Test {
protected:
    void SetUp() override { registry = makeRegistry(); }

    // A font's size in pixels, as it is drawn.
    static double pixels(const QFont &font) { return QFontInfo(font).pixelSize(); }

    std::unique_ptr<WindowRegistry> registry;
};

TEST_F(Scale, MenusDialogsAndIndicatorsAreAtTheWindowsScale)
{
    const double design = pixels(QApplication::font());
    const int indicator = QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
    for (int module : {1, 2}) {
        SCOPED_TRACE(module);
        Form *w = registry->show(WindowRegistry::moduleName(module));
        ASSERT_TRUE(w);
        QApplication::processEvents();
        const double s = std::max(1.0, w->contentScale());
        const double expected = design * s;

        QMenu *menu = w->menuBar()->actions().constFirst()->menu();
        ASSERT_TRUE(menu);
        menu->popup(w->mapToGlobal(QPoint(10, 10)));
        QApplication::processEvents();
        EXPECT_NEAR(pixels(menu->font()), expected, 1.0) << "a menu";
        menu->hide();

        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Sinuet!"), QStringLiteral("text"), QMessageBox::Ok, w);
        box.ensurePolished();
        auto *text = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        ASSERT_TRUE(text);
        EXPECT_NEAR(pixels(text->font()), expected, 1.0) << "a message box's text";

        // As the program makes it: the toolkit's own dialog, its widgets made on
        // its first showing.
        QFileDialog dialog(w);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        QApplication::processEvents();
        const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
        ASSERT_FALSE(labels.isEmpty());
        for (QLabel *l : labels)
            EXPECT_NEAR(pixels(l->font()), expected, 1.0) << "a file dialog's " << l->objectName().toStdString();
        dialog.hide();

        auto *option = w->findChild<QRadioButton *>();
        ASSERT_TRUE(option);
        // The window sets its controls' fonts at its own scale, which may fit the
        // screen below the design's.
        const double own = pixels(option->font()) / design;
        EXPECT_NEAR(option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option),
                    indicator * std::max(1.0, own), 1.0)
            << "an option's indicator";
        w->hide();
    }
}

} // namespace
} // namespace sinuet
