#include "shell/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace sinuet {
namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Settings, AChoiceIsKeptForTheNextRun)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sinuet/sinuet.conf")); // its folder made when written
    {
        Settings s(file);
        EXPECT_TRUE(s.smoothAnimation()); // no file yet: the default
        QSignalSpy changed(&s, &Settings::smoothAnimationChanged);
        s.setSmoothAnimation(false);
        s.setSmoothAnimation(false);
        EXPECT_EQ(changed.count(), 1);
    }
    EXPECT_TRUE(readAll(file).contains("animacioFluida=false"));
    Settings next(file);
    EXPECT_FALSE(next.smoothAnimation());
    next.setSmoothAnimation(true);
    EXPECT_TRUE(Settings(file).smoothAnimation());

    // The folder of the last save, a name with blanks, accents and an equals sign
    // included, kept beside the other choice.
    EXPECT_TRUE(next.pictureFolder().isEmpty());
    const QString folder = dir.filePath(QStringLiteral("Imatges de física = ones"));
    next.setPictureFolder(folder);
    next.setPictureFolder(QStringLiteral("relativa/no")); // not a folder the program would keep
    EXPECT_EQ(next.pictureFolder(), folder);
    Settings third(file);
    EXPECT_EQ(third.pictureFolder(), folder);
    EXPECT_TRUE(third.smoothAnimation());

    // The language chosen in the main menu; one the program does not speak is
    // never kept.
    EXPECT_TRUE(third.language().isEmpty());
    third.setLanguage(QStringLiteral("es"));
    third.setLanguage(QStringLiteral("fr"));
    EXPECT_EQ(third.language(), u"es");
    Settings fourth(file);
    EXPECT_EQ(fourth.language(), u"es");
    EXPECT_EQ(fourth.pictureFolder(), folder);
}

TEST(Settings, ADamagedOrStrangeFileMeansTheDefaultsSilently)
{
    const struct {
        const char *name;
        QByteArray contents;
    } cases[] = {
        {"empty", ""},
        {"a value the program never writes", "[imatge]\nanimacioFluida=banana\n"},
        {"a number", "[imatge]\nanimacioFluida=0\n"},
        {"noise", QByteArray("\x00\xff\xfe[[[=\n\x01", 10)},
        {"another program's keys", "[General]\nsomething=else\n"},
        {"a relative folder", "[imatge]\ncarpeta=Imatges\n"},
        {"a list for a folder", "[imatge]\ncarpeta=/a, /b\n"},
        {"a language the program does not speak", "idioma=fr\n"},
        {"a language in capitals", "idioma=ES\n"},
        {"a list for a language", "idioma=es, en\n"},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sinuet.conf"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.contents);
        f.close();
        Settings s(file);
        EXPECT_TRUE(s.smoothAnimation()) << c.name;
        EXPECT_TRUE(s.pictureFolder().isEmpty()) << c.name;
        EXPECT_TRUE(s.language().isEmpty()) << c.name;
        s.setSmoothAnimation(false); // holds for the run at least
        EXPECT_FALSE(s.smoothAnimation()) << c.name;
    }

    // What is not a settings file at all is neither read nor written over: a
    // folder, a pipe (reading it would wait for a writer for ever), a file far
    // larger than any the program writes (reading it would hold the program for
    // as long as it takes, and its memory).
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("folder.ini"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString pipe = dir.filePath(QStringLiteral("pipe.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString huge = dir.filePath(QStringLiteral("huge.ini"));
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[imatge]\nanimacioFluida=false\n");
        ASSERT_TRUE(f.resize(qint64(3) << 30)); // sparse: no disk taken
    }
    const QString link = dir.filePath(QStringLiteral("link.ini"));
    ASSERT_TRUE(QFile::link(pipe, link));
    for (const QString &path : {folder, pipe, huge, link}) {
        Settings s(path);
        EXPECT_TRUE(s.smoothAnimation()) << path.toStdString();
        s.setSmoothAnimation(false);
        EXPECT_FALSE(s.smoothAnimation()) << path.toStdString();
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QFileInfo(huge).size(), qint64(3) << 30);

    // A link that leads nowhere is not followed to make a file where it points.
    const QString nowhere = dir.filePath(QStringLiteral("enllac.ini"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("enlloc/sinuet.ini")), nowhere));
    Settings dangling(nowhere);
    dangling.setSmoothAnimation(false);
    EXPECT_FALSE(dangling.smoothAnimation());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("enlloc"))));
}

// What is no settings file is read as the defaults and left byte for byte as it
// was, a choice made meanwhile holding for the run.
TEST(Settings, AFileThatIsNoSettingsFileIsNeverWrittenOver)
{
    QByteArray junk(4096, '\0');
    for (qsizetype i = 0; i < junk.size(); ++i)
        junk[i] = char((i * 7919 + 13) % 251);
    const struct {
        const char *name;
        QByteArray contents;
    } cases[] = {
        {"random bytes", junk},
        {"prose", "Aquest fitxer no és de configuració.\nNomés text.\n"},
        {"a key without a value's sign", "[imatge]\nanimacioFluida\n"},
        {"a value without a key", "[imatge]\n=false\n"},
        {"a control character", "[imatge]\nanimacioFluida=false\x07\n"},
        {"not UTF-8", "[imatge]\ncarpeta=/f\xedsica\n"},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sinuet.ini"));
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.contents);
        }
        EXPECT_FALSE(Settings::wellFormed(c.contents)) << c.name;
        Settings s(file);
        EXPECT_TRUE(s.smoothAnimation()) << c.name;
        s.setSmoothAnimation(false);
        s.setLanguage(QStringLiteral("en"));
        EXPECT_FALSE(s.smoothAnimation()) << c.name;
        EXPECT_EQ(readAll(file), c.contents) << c.name;
    }
    // What the toolkit writes is well formed, comments and blank lines too.
    EXPECT_TRUE(Settings::wellFormed("; kept\n\n[imatge]\r\nanimacioFluida = false\ncarpeta=/Imatges de física\n"));
}

// A relative XDG_CONFIG_HOME names no folder of the user's: the usual one is used.
TEST(Settings, ARelativeConfigFolderIsIgnored)
{
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "relativa/config");
    const QString relative = Settings::usualFileName();
    qputenv("XDG_CONFIG_HOME", "/tmp/absoluta");
    const QString absolute = Settings::usualFileName();
    if (before.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", before);
    EXPECT_EQ(relative, QDir::homePath() + QStringLiteral("/.config/sinuet/sinuet.ini"));
    EXPECT_EQ(absolute, QStringLiteral("/tmp/absoluta/sinuet/sinuet.ini"));
}

TEST(Settings, AFineTraceIsOnUnlessChoicesAreKeptInMemory)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sinuet.ini"));
    {
        Settings s(file);
        EXPECT_TRUE(s.fineTrace());
        QSignalSpy changed(&s, &Settings::fineTraceChanged);
        s.setFineTrace(false);
        EXPECT_EQ(changed.count(), 1);
    }
    EXPECT_FALSE(Settings(file).fineTrace());
    EXPECT_TRUE(Settings(file).smoothAnimation());
    EXPECT_FALSE(Settings{QString()}.fineTrace());
}

TEST(Settings, ChoicesKeptInMemoryTouchNoFile)
{
    Settings s{QString()};
    EXPECT_TRUE(s.smoothAnimation());
    s.setSmoothAnimation(false);
    EXPECT_FALSE(s.smoothAnimation());
    EXPECT_TRUE(s.fileName().isEmpty());
}

} // namespace
} // namespace sinuet
