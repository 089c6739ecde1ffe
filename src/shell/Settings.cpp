#include "Settings.h"

#include "Language.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

namespace sinuet {
namespace {

bool keptBetweenRuns = true;

const QString smoothKey = QStringLiteral("imatge/animacioFluida");
const QString fineKey = QStringLiteral("imatge/tracFi");
const QString folderKey = QStringLiteral("imatge/carpeta");
const QString languageKey = QStringLiteral("idioma");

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
    // them: whatever stands there is looked at before it is read.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/sinuet/sinuet.ini");
}

bool Settings::readable(const QString &fileName)
{
    // A regular file of a size the program writes: a pipe would block the
    // program, a device or a huge file would hold it for as long as it reads.
    constexpr qint64 largest = 64 * 1024;
    const QFileInfo info(fileName); // a link stands for what it leads to
    return info.isFile() && info.size() <= largest;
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
    const std::optional<QString> folder = read(folderKey);
    if (folder && plausibleFolder(*folder))
        folder_ = *folder;
    const std::optional<QString> language = read(languageKey);
    if (language && language::isKnown(*language))
        language_ = *language;
}

std::optional<QString> Settings::read(const QString &key) const
{
    if (file_.isEmpty() || !readable(file_))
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
    // The toolkit reads the file before it writes it: only one it may read.
    if (QFileInfo::exists(file_) && !readable(file_))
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

} // namespace sinuet
