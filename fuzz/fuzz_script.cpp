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
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int maxLines = 40;
constexpr qint64 maxTicksPerLine = 20;

// Where the fuzzer's saves go, whatever path the input names: a folder of its own
// holding a pipe, a socket and a link to the pipe, which no save may replace.
QTemporaryDir &ground()
{
    static QTemporaryDir dir;
    return dir;
}

const char *const traps[] = {"canonada.png", "socol.png", "enllac.png"};

void layTraps()
{
    const QString pipe = ground().filePath(QString::fromLatin1(traps[0]));
    ::mkfifo(QFile::encodeName(pipe).constData(), 0644);
    QFile::link(pipe, ground().filePath(QString::fromLatin1(traps[2])));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socket = QFile::encodeName(ground().filePath(QString::fromLatin1(traps[1])));
    if (fd >= 0 && std::size_t(socket.size()) < sizeof address.sun_path) {
        std::memcpy(address.sun_path, socket.constData(), std::size_t(socket.size()));
        ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    }
    if (fd >= 0)
        ::close(fd);
}

bool saved = false;

// The traps as they were, and what the saves left cleared away.
void checkTraps()
{
    const mode_t kinds[] = {S_IFIFO, S_IFSOCK, S_IFLNK};
    for (std::size_t i = 0; i < std::size(traps); ++i) {
        struct stat st{};
        const QByteArray path = QFile::encodeName(ground().filePath(QString::fromLatin1(traps[i])));
        sinuet::fuzz::check(::lstat(path.constData(), &st) == 0 && (st.st_mode & S_IFMT) == kinds[i]);
    }
    if (std::exchange(saved, false))
        for (const QFileInfo &f : QDir(ground().path()).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
            QFile::remove(f.filePath());
}

// A line as the fuzzer runs it: `save` into its own folder, under the last part
// of the path the input names; long tick counts are left out, as they only spend
// time.
std::optional<QString> runnable(const QString &line)
{
    const QString command = line.trimmed().section(u' ', 0, 0, QString::SectionSkipEmpty);
    if (command == u"save") {
        QString named = line.trimmed().section(u' ', 1).trimmed().section(u'/', -1).left(60);
        if (named == u"." || named == u"..")
            named = QStringLiteral("punts");
        saved = true;
        return QStringLiteral("save ") + ground().filePath(named);
    }
    if (command == u"tick") {
        bool ok = false;
        const qint64 n = line.trimmed().section(u' ', 1, 1, QString::SectionSkipEmpty).toLongLong(&ok);
        if (ok && n > maxTicksPerLine)
            return std::nullopt;
    }
    return line;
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
    layTraps();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace sinuet;
    fuzz::chooseLocale(size > 0 ? data[0] : 0);
    // The input's bytes read as a script is read: from a pipe, line by line.
    int ends[2];
    if (::pipe(ends) != 0)
        return 0;
    const std::size_t written = std::min<std::size_t>(size, 60'000); // within the pipe's buffer
    fuzz::check(::write(ends[1], data, written) == ssize_t(written));
    ::close(ends[1]);
    ScriptLines lines(ends[0], ScriptRunner::maxLineLength + 1);
    auto registry = makeRegistry();
    registry->onQuit = [] {};
    registry->show(WindowRegistry::principal);
    {
        ScriptRunner runner(*registry,
                            [](const QString &out) { fuzz::check(QJsonDocument::fromJson(out.toUtf8()).isObject()); });
        qint64 number = 0;
        QString line;
        while (lines.next(line)) {
            if (++number > maxLines)
                break;
            const std::optional<QString> run = runnable(line);
            if (run && !runner.runLine(*run, number))
                break;
        }
    }
    ::close(ends[0]);
    checkTraps();
    registry.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
