#include "Settings.h"

#include "Language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QVariant>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sinuet {
namespace {

bool keptBetweenRuns = true;

const QString smoothKey = QStringLiteral("imatge/animacioFluida");
const QString fineKey = QStringLiteral("imatge/tracFi");
const QString thickKey = QStringLiteral("imatge/liniesGruixudes");
const QString folderKey = QStringLiteral("imatge/carpeta");
const QString languageKey = QStringLiteral("idioma");
// lliçons/recent1 (the latest) to lliçons/recent8, without accents as keys go.
QString lessonKey(int n)
{
    return QStringLiteral("llicons/recent%1").arg(n);
}

// A folder the program could have written: absolute, of a sensible length, with
// no character a path cannot hold.
bool plausibleFolder(const QString &folder)
{
    return !folder.isEmpty() && folder.size() <= 4096 && !folder.contains(QChar(0)) && QFileInfo(folder).isAbsolute();
}

} // namespace

Settings &Settings::instance()
{
    static Settings settings(keptBetweenRuns ? usualFileName() : QString());
    return settings;
}

void Settings::setKeptBetweenRuns(bool kept)
{
    keptBetweenRuns = kept;
}

QString Settings::usualFileName()
{
    // Where the toolkit's INI settings of the user go, named without opening
    // them: whatever stands there is looked at before it is read. A relative
    // XDG_CONFIG_HOME is ignored, as the XDG rules ask: it would name a folder
    // under wherever the program was started from.
    QString folder;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    folder = QDir::isAbsolutePath(xdg) ? xdg : QDir::homePath() + QStringLiteral("/.config");
#else
    folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/sinuet/sinuet.ini");
}

bool Settings::wellFormed(const QByteArray &bytes)
{
    // Text in UTF-8, with no control character but a tab or a line's end…
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return false;
    for (const QChar c : text)
        if (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
            return false;
    // …each line blank, a comment, a [section] or key=value.
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0 || line.left(equals).trimmed().isEmpty())
            return false;
    }
    return true;
}

bool Settings::usable(const QString &fileName)
{
    // A regular file of a size the program writes: a pipe would block the
    // program, a device or a huge file would hold it for as long as it reads.
    constexpr qint64 largest = 64 * 1024;
    const QFileInfo info(fileName); // a link stands for what it leads to
    if (!info.isFile() || info.size() > largest)
        return false;
    // Opened so that a pipe put there meanwhile cannot hold it, and read no
    // further than a file the program writes.
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    QByteArray bytes;
    struct stat st{};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= largest) {
        bytes.resize(largest + 1);
        qsizetype got = 0;
        for (;;) {
            const ssize_t n = ::read(fd, bytes.data() + got, std::size_t(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
            if (got == bytes.size())
                break;
        }
        bytes.truncate(got);
    } else {
        bytes = QByteArray(largest + 1, '\0'); // not one to read
    }
    ::close(fd);
    return bytes.size() <= largest && wellFormed(bytes);
}

Settings::Settings(QString fileName) : file_(std::move(fileName)), fine_(!file_.isEmpty())
{
}

void Settings::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    smooth_ = readBool(smoothKey, smooth_);
    fine_ = readBool(fineKey, fine_);
    thick_ = readBool(thickKey, thick_);
    const std::optional<QString> folder = read(folderKey);
    if (folder && plausibleFolder(*folder))
        folder_ = *folder;
    const std::optional<QString> language = read(languageKey);
    if (language && language::isKnown(*language))
        language_ = *language;
    for (int n = 1; n <= mostRecentLessons; ++n) {
        const std::optional<QString> path = read(lessonKey(n));
        if (path && plausibleFolder(*path) && !lessons_.contains(*path))
            lessons_ << *path;
    }
}

std::optional<QString> Settings::read(const QString &key) const
{
    if (file_.isEmpty() || !usable(file_))
        return std::nullopt;
    const QSettings s(file_, QSettings::IniFormat);
    if (s.status() != QSettings::NoError)
        return std::nullopt;
    const QVariant value = s.value(key);
    // A list or a group where text should be is a damaged entry.
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

bool Settings::readBool(const QString &key, bool fallback) const
{
    // Only what the program itself writes; anything else is a damaged entry.
    const std::optional<QString> text = read(key);
    if (text == u"true")
        return true;
    if (text == u"false")
        return false;
    return fallback;
}

void Settings::write(const QString &key, const QString &value) const
{
    if (file_.isEmpty())
        return;
    // The toolkit reads the file before it writes it: only one it may read. What
    // is not a settings file is not turned into one: it is left as it is.
    if (QFileInfo::exists(file_) && !usable(file_))
        return;
    // Nor is a link leading nowhere followed to make a file where it points.
    if (QFileInfo(file_).isSymLink() && !QFileInfo::exists(file_))
        return;
    QSettings s(file_, QSettings::IniFormat);
    // A file that could not be read whole is not rewritten from the part that
    // could: the choice holds for this run only.
    if (s.status() != QSettings::NoError)
        return;
    s.setValue(key, value);
    s.sync();
}

bool Settings::smoothAnimation()
{
    load();
    return smooth_;
}

bool Settings::setSwitch(bool &kept, const QString &key, bool on)
{
    load();
    if (on == kept)
        return false;
    kept = on;
    write(key, on ? QStringLiteral("true") : QStringLiteral("false"));
    return true;
}

void Settings::setSmoothAnimation(bool on)
{
    if (setSwitch(smooth_, smoothKey, on))
        Q_EMIT smoothAnimationChanged(on);
}

bool Settings::fineTrace()
{
    load();
    return fine_;
}

void Settings::setFineTrace(bool on)
{
    if (setSwitch(fine_, fineKey, on))
        Q_EMIT fineTraceChanged(on);
}

bool Settings::thickLines()
{
    load();
    return thick_;
}

void Settings::setThickLines(bool on)
{
    if (setSwitch(thick_, thickKey, on))
        Q_EMIT thickLinesChanged(on);
}

QString Settings::pictureFolder()
{
    load();
    return folder_;
}

void Settings::setPictureFolder(const QString &folder)
{
    load();
    if (folder == folder_ || !plausibleFolder(folder))
        return;
    folder_ = folder;
    write(folderKey, folder);
}

QString Settings::language()
{
    load();
    return language_;
}

void Settings::setLanguage(const QString &code)
{
    load();
    if (code == language_ || !language::isKnown(code))
        return;
    language_ = code;
    write(languageKey, code);
}

QStringList Settings::recentLessons()
{
    load();
    return lessons_;
}

void Settings::setRecentLessons(QStringList paths)
{
    load();
    paths.removeIf([](const QString &p) { return !plausibleFolder(p); });
    paths.removeDuplicates();
    while (paths.size() > mostRecentLessons)
        paths.removeLast();
    if (paths == lessons_)
        return;
    lessons_ = paths;
    for (int n = 1; n <= mostRecentLessons; ++n)
        write(lessonKey(n), n <= paths.size() ? paths[n - 1] : QString());
    Q_EMIT recentLessonsChanged();
}

} // namespace sinuet
