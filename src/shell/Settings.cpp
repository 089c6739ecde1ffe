#include "Settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace sinuet {
namespace {

bool keptBetweenRuns = true;

const QString smoothKey = QStringLiteral("imatge/animacioFluida");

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

Settings::Settings(QString fileName) : file_(std::move(fileName))
{
}

void Settings::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    smooth_ = readBool(smoothKey, smooth_);
}

bool Settings::readBool(const QString &key, bool fallback) const
{
    if (file_.isEmpty() || !readable(file_))
        return fallback;
    const QSettings s(file_, QSettings::IniFormat);
    if (s.status() != QSettings::NoError)
        return fallback;
    // Only what the program itself writes; anything else is a damaged entry.
    const QString text = s.value(key).toString();
    if (text == u"true")
        return true;
    if (text == u"false")
        return false;
    return fallback;
}

void Settings::writeBool(const QString &key, bool value) const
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
    s.setValue(key, value ? QStringLiteral("true") : QStringLiteral("false"));
    s.sync();
}

bool Settings::smoothAnimation()
{
    load();
    return smooth_;
}

void Settings::setSmoothAnimation(bool on)
{
    load();
    if (on == smooth_)
        return;
    smooth_ = on;
    writeBool(smoothKey, on);
    Q_EMIT smoothAnimationChanged(on);
}

} // namespace sinuet
