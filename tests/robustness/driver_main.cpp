// The random-input driver as a command:
//   sinuet_random_driver [--seed N] [--events N] [--check-memory]
#include "RandomDriver.h"
#include "shell/Application.h"
#include "shell/QuietMessages.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char *argv[])
{
    unsigned long long seed = 1;
    long events = 10000;
    bool checkMemory = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--events" && i + 1 < argc)
            events = std::strtol(argv[++i], nullptr, 10);
        else if (arg == "--check-memory")
            checkMemory = true;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    sinuet::quietOffscreenWarnings();
    QApplication app(argc, argv);
    sinuet::setUpApplicationLook();
    sinuet::setUpMemory();

    sinuet::RandomDriver driver(seed);
    const bool ok = driver.run(events);
    std::printf("seed %llu: %ld actions, %ld ticks, %ld message boxes, %ld quits\n", seed, driver.actions(),
                driver.ticks(), driver.messages(), driver.quits());
    if (!ok) {
        std::puts("0 passed, 1 failed");
        return 1;
    }
    if (driver.messages() == 0) {
        std::fputs("no message box was shown: the run never reached the bad-input paths\n", stderr);
        std::puts("0 passed, 1 failed");
        return 1;
    }
    if (checkMemory) {
        const double half = double(driver.residentAtHalf()) / 1048576.0;
        const double end = double(driver.residentAtEnd()) / 1048576.0;
        std::printf("resident: %.1f MB at half, %.1f MB at the end\n", half, end);
        // Slack for the caches that fill as new texts and sizes appear (glyphs,
        // sprites); a leak grows with the length of the run.
        if (end > half * 1.10 + 4.0) {
            std::fputs("resident memory grew in the second half of the run\n", stderr);
            std::puts("0 passed, 1 failed");
            return 1;
        }
        // A long run can see a slow leak: the trend of the second half (caches
        // emptied before each sample), where a leak of 1 MB per 100 000 actions
        // shows at about twice this bound.
        if (driver.actions() >= 100'000) {
            std::printf("heap in use (MB) by actions:");
            for (const auto &[actions, bytes] : driver.samples())
                std::printf(" %ld:%.1f", actions, double(bytes) / 1048576.0);
            const double trend = driver.growthPer100k();
            std::printf("\ntrend over the second half: %+.2f MB per 100 000 actions\n", trend);
            if (trend > 0.75) {
                std::fputs("resident memory keeps growing: a leak\n", stderr);
                std::puts("0 passed, 1 failed");
                return 1;
            }
        }
    }
    return 0;
}
