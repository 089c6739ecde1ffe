#include "kit/MessageBox.h"
#include "kit/Timer.h"
#include "shell/Application.h"
#include "shell/QuietMessages.h"
#include "shell/Settings.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    // Test discovery runs this binary at build time, before any CTest environment.
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    sinuet::quietOffscreenWarnings();
    QApplication app(argc, argv);
    sinuet::setUpApplicationLook();
    // No real time passes in tests, and no message box may ever block.
    sinuet::Timer::setManualClock(true);
    // The user's choices are never read or changed by a test.
    sinuet::Settings::setKeptBetweenRuns(false);
    sinuet::setMessageSink([](const QString &) {});
    return RUN_ALL_TESTS();
}
