#include "shell/Settings.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
        s.setSmoothAnimation(false); // holds for the run at least
        EXPECT_FALSE(s.smoothAnimation()) << c.name;
    }

    // A folder where the file should be: read as missing, never written over.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("sinuet.conf"));
    ASSERT_TRUE(QDir().mkpath(folder));
    Settings s(folder);
    EXPECT_TRUE(s.smoothAnimation());
    s.setSmoothAnimation(false);
    EXPECT_FALSE(s.smoothAnimation());
    EXPECT_TRUE(QFileInfo(folder).isDir());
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
