#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace sinuet {

// The user's choices kept between runs (smooth animation, fine trace, the folder of the last
// save, the language), in the system's usual place for settings
// (on Linux $XDG_CONFIG_HOME/sinuet/sinuet.ini when that is an absolute path, else
// ~/.config/sinuet/sinuet.ini).
// A missing, unreadable or damaged file, or a value that is not one the program
// writes, means the default, silently (a damaged file is never written over); a change is written whole (the toolkit
// replaces the file) or not at all. Scripts and tests keep their choices in memory
// only (setKeptBetweenRuns(false)): a run of the automation neither reads the
// user's choices nor changes them.
class Settings final : public QObject {
    Q_OBJECT

public:
    // The program's choices, kept where setKeptBetweenRuns said at its first use.
    static Settings &instance();
    static void setKeptBetweenRuns(bool kept);
    // The usual place's file.
    static QString usualFileName();

    // Choices kept in `fileName`, read at the first use; an empty name keeps them
    // in memory only.
    explicit Settings(QString fileName);

    // In-between frames at the display's rate; on by default.
    bool smoothAnimation();
    void setSmoothAnimation(bool on);

    // Waves drawn through a point at every device pixel across (Modules 2 to 4);
    // on by default where the choices are kept, off where they are kept in memory
    // only, so that a script or a test sees the picture exactly as designed until
    // it turns it on.
    bool fineTrace();
    void setFineTrace(bool on);

    // Every picture's lines and outlines twice as wide, for a projector; off by
    // default.
    bool thickLines();
    void setThickLines(bool on);

    // The folder where a picture or data was last saved, by any window: the next
    // save starts there. Empty when none is kept (or what is kept is not an
    // absolute path).
    QString pictureFolder();
    void setPictureFolder(const QString &folder);

    // The language chosen in the main menu ("ca", "es" or "en"); empty when none
    // is kept, or what is kept is not one of those.
    QString language();
    void setLanguage(const QString &code);

    // The lesson files opened or saved last, most recent first, as absolute paths
    // (at most mostRecentLessons; whether they are still there is the caller's
    // business).
    static constexpr int mostRecentLessons = 8;
    QStringList recentLessons();
    void setRecentLessons(QStringList paths);

    QString fileName() const { return file_; }

Q_SIGNALS:
    void smoothAnimationChanged(bool on);
    void fineTraceChanged(bool on);
    void thickLinesChanged(bool on);
    void recentLessonsChanged();

private:
    // A settings file the program may read and write: a regular file of a size
    // it writes, well formed.
    static bool usable(const QString &fileName);

public:
    // Text of lines each blank, a comment, a [section] or key=value: what the
    // toolkit writes. Anything else is a damaged file, read as the defaults and
    // never written over.
    static bool wellFormed(const QByteArray &bytes);

private:
    // The text kept under `key`; none with no file, or one that cannot be read.
    std::optional<QString> read(const QString &key) const;
    bool readBool(const QString &key, bool fallback) const;
    void write(const QString &key, const QString &value) const;
    // A choice on or off set and kept; false when it already stood so.
    bool setSwitch(bool &kept, const QString &key, bool on);
    void load();

    QString file_;
    bool loaded_ = false;
    bool smooth_ = true;
    bool fine_ = true;
    bool thick_ = false;
    QString folder_;
    QString language_;
    QStringList lessons_;
};

} // namespace sinuet
