#include "Settings.h"

#include <QFileInfo>
#include <QSettings>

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
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("sinuet"), QStringLiteral("sinuet"))
        .fileName();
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
    // Something other than a file there (a folder, a device) is no settings file.
    const QFileInfo info(file_);
    if (file_.isEmpty() || !info.isFile())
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
    const QFileInfo info(file_);
    if (info.exists() && !info.isFile())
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
