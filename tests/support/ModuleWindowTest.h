#pragma once

#include "kit/Timer.h"
#include "render/PictureWidget.h"
#include "shell/RunControl.h"
#include "shell/WindowRegistry.h"
#include "support/Activate.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace sinuet::testing {

// A module window's class and number, for the tests typed over the windows.
template <class W, int N>
struct Module {
    using Window = W;
    static constexpr int number = N;
};

// One module window, loaded and shown from a registry of its own, under the point
// locale, its messages collected: the fixture every window's tests start from.
template <class Window, int module>
class ModuleWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registry.add(WindowRegistry::moduleName(module), [](WindowRegistry &r) { return new Window(r); });
        w = static_cast<Window *>(registry.show(WindowRegistry::moduleName(module)));
        EXPECT_TRUE(sinuet::testing::activate(w));
    }

    void start() { QTest::mouseClick(w->run().cmdComença, Qt::LeftButton); }
    void pause() { QTest::mouseClick(w->run().cmdPausa, Qt::LeftButton); }
    void stop() { QTest::mouseClick(w->run().cmdPara, Qt::LeftButton); }
    void tick(int n = 1)
    {
        for (int k = 0; k < n; ++k)
            Timer::tickAll();
    }
    bool running() const { return w->run().Timer1->interval() == 100; }
    const std::vector<DrawOp> &ops() { return w->picture().canvas().ops(); }

    LocaleScope locale{pointLocale()};
    Messages messages;
    WindowRegistry registry;
    Window *w = nullptr;
};

} // namespace sinuet::testing
