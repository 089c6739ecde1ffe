// The script runner's parsing and dispatch, in process on the offscreen platform:
// any input is run as a script (a few dozen lines) against a fresh set of windows.
// Nothing may crash, hang or escape; every result line is one JSON object.
#include "FuzzSupport.h"
#include "app/Windows.h"
#include "automation/ScriptRunner.h"
#include "kit/MessageBox.h"
#include "kit/Timer.h"
#include "shell/Application.h"
#include "shell/QuietMessages.h"
#include "shell/Settings.h"
#include "shell/WindowRegistry.h"

#include <QApplication>
#include <QJsonDocument>

#include <memory>
#include <vector>

namespace {

constexpr int maxLines = 40;
constexpr qint64 maxTicksPerLine = 20;

// A line the fuzzer may run: `save` writes files where the input says, and long
// tick counts only spend time.
bool allowed(const QString &line)
{
    const QString command = line.trimmed().section(u' ', 0, 0, QString::SectionSkipEmpty);
    if (command == u"save")
        return false;
    if (command == u"tick") {
        bool ok = false;
        const qint64 n = line.trimmed().section(u' ', 1, 1, QString::SectionSkipEmpty).toLongLong(&ok);
        return !ok || n <= maxTicksPerLine;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The toolkit's caches (glyphs, fonts, styles) grow with new texts, so that
    // the fuzzer's check for a leak after an input would scan the whole heap after
    // most inputs, three quarters of the time. LeakSanitizer still checks the
    // whole run when it ends (and fails it on a leak); a -detect_leaks given on
    // the command line comes after this one and wins. libFuzzer reads its flags
    // after this function.
    static std::vector<char *> arguments;
    static char noLeakCheckPerInput[] = "-detect_leaks=0";
    arguments.assign(*argv, *argv + *argc);
    arguments.insert(arguments.begin() + 1, noLeakCheckPerInput);
    arguments.push_back(nullptr);
    *argv = arguments.data();
    *argc += 1;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    sinuet::quietOffscreenWarnings();
    // Never destroyed: the toolkit's own statics go first when the fuzzer exits.
    static auto *app = new QApplication(*argc, *argv);
    Q_UNUSED(app);
    sinuet::setUpApplicationLook();
    sinuet::Timer::setManualClock(true);
    sinuet::Settings::setKeptBetweenRuns(false);
    sinuet::setMessageSink([](const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace sinuet;
    fuzz::chooseLocale(size > 0 ? data[0] : 0);
    const QStringList lines = fuzz::textOf(data, size).split(u'\n');
    auto registry = makeRegistry();
    registry->onQuit = [] {};
    registry->show(WindowRegistry::principal);
    {
        ScriptRunner runner(*registry,
                            [](const QString &out) { fuzz::check(QJsonDocument::fromJson(out.toUtf8()).isObject()); });
        qint64 number = 0;
        for (const QString &line : lines) {
            if (++number > maxLines)
                break;
            if (allowed(line) && !runner.runLine(line, number))
                break;
        }
    }
    registry.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
