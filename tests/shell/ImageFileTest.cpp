// Saving a file: only a regular file is ever replaced, whatever stands at the
// name, and a refusal leaves everything as it was.
#include "shell/ImageFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>

namespace sinuet {
namespace {

// Turns a path into the local file-name bytes that the POSIX calls below take.
QByteArray name(const QString &path)
{
    return QFile::encodeName(path);
}

// A listening socket's file, as a program serving on it leaves one.
bool makeSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = name(path);
    // The address was zeroed, so the name must leave room for a terminating zero: a path whose
    // encoded size reaches the length of sun_path is refused, as is a socket that could not be
    // made.
    if (fd < 0 || std::size_t(bytes.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, bytes.constData(), std::size_t(bytes.size()));
    // Binding creates the socket's file at the path, and that file stays after the descriptor is
    // closed, which is all the test needs.
    const bool made = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return made;
}

// `what` labels failure messages; `save` returns a refusal text, which is empty when the save
// succeeded.
struct Saver {
    const char *what;
    std::function<QString(const QString &path)> save;
};

// Every case is run through both writers, so each refusal rule is checked for pictures and for
// text alike.
const Saver savers[] = {
    {"picture",
     [](const QString &path) {
         QImage image(8, 6, QImage::Format_RGB32);
         image.fill(Qt::white);
         return writeImageFile(image, path);
     }},
    {"text", [](const QString &path) { return writeTextFile("t,y\n0,1\n", path); }},
};

TEST(SavingAFile, WhatIsNotARegularFileIsRefusedAndLeftAsItWas)
{
    QTemporaryDir dir;
    const auto at = [&](const char *n) { return dir.filePath(QString::fromLatin1(n)); };
    // Every name ends in .png, so the picture writer's check on the ending passes and any refusal
    // comes from what stands at the name.
    const QString fifo = at("canonada.png"), socket = at("socol.png"), device = at("dispositiu.png"),
                  toFifo = at("enllac-a-canonada.png"), nowhere = at("enllac-trencat.png");
    // A writer that opened this pipe would wait for a reader, so a save that reached it would hang
    // the test instead of failing it.
    ASSERT_EQ(::mkfifo(name(fifo).constData(), 0644), 0);
    ASSERT_TRUE(makeSocket(socket));
    ASSERT_TRUE(QFile::link(fifo, toFifo));
    // A broken link; the check after the loop shows that saving through it did not create its
    // target.
    ASSERT_TRUE(QFile::link(at("no-hi-es.png"), nowhere));
    // The null device itself where the system lets us make one (as root).
    const bool haveDevice = ::mknod(name(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;

    // `why` is a fragment the refusal text must contain, and `kind` is the file type that lstat
    // must still report afterwards, so a link must still be a link.
    const struct {
        QString path;
        const char *why;
        mode_t kind;
    } cases[] = {
        {fifo, "és una canonada", S_IFIFO},          {socket, "és un sòcol", S_IFSOCK},
        {device, "és un dispositiu", S_IFCHR},       {toFifo, "és una canonada", S_IFLNK},
        {nowhere, "no porta a cap fitxer", S_IFLNK}, {dir.path(), "és una carpeta", S_IFDIR},
    };
    for (const Saver &saver : savers) {
        for (const auto &c : cases) {
            // Without the device, which needs privilege to make, its case is skipped and one entry
            // fewer is expected below.
            if (c.path == device && !haveDevice)
                continue;
            const std::string where = std::string(saver.what) + " over " + c.path.toStdString();
            const QString why = saver.save(c.path);
            EXPECT_TRUE(why.contains(QString::fromUtf8(c.why))) << where << ": " << why.toStdString();
            struct stat after{};
            // lstat, not stat, so a link is looked at itself rather than at what it points to.
            ASSERT_EQ(::lstat(name(c.path).constData(), &after), 0) << where;
            EXPECT_EQ(after.st_mode & S_IFMT, c.kind) << where;
        }
        // Nothing left beside them.
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::Hidden | QDir::System | QDir::AllEntries | QDir::NoDotAndDotDot).size(),
            haveDevice ? 5 : 4)
            << saver.what;
        // The folder holds the pipe, the socket, two links and the device when there is one (5, or
        // 4 without it); a temporary file left by a save would raise the count.
        EXPECT_FALSE(QFileInfo::exists(at("no-hi-es.png")));
    }
}

TEST(SavingAFile, ARegularFileIsReplacedWholeThroughItsLinksKeepingItsPermissions)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ona.png"));
    const QString link = dir.filePath(QStringLiteral("enllac.png"));
    for (const Saver &saver : savers) {
        // Both are removed at the start of each pass, so the second writer again finds a fresh
        // three-byte file and a new link.
        QFile::remove(file);
        QFile::remove(link);
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("old");
        }
        // An unusual mode, so a replacement made with default permissions would show at the check
        // below.
        ASSERT_EQ(::chmod(name(file).constData(), 0640), 0);
        ASSERT_TRUE(QFile::link(file, link));
        EXPECT_TRUE(saver.save(link).isEmpty()) << saver.what;
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << saver.what; // the link stays a link
        // More than the three bytes of "old" shows that new content reached the file behind the
        // link.
        EXPECT_GT(QFileInfo(file).size(), 3) << saver.what;
        struct stat st{};
        ASSERT_EQ(::stat(name(file).constData(), &st), 0);
        // The mask 07777 also takes in the set-id and sticky bits, so those must come out
        // unchanged as well.
        EXPECT_EQ(st.st_mode & 07777, 0640u) << saver.what;
        // Only the file and its link: no temporary file is left beside them.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
    }
    // The text writer runs last, so the file holds text, and no image format is recognised in it.
    EXPECT_EQ(QImageReader(file).format(), QByteArray()); // the text's bytes last
}

TEST(SavingAFile, APictureIsWrittenInAFormatOfferedAndNoOther)
{
    QTemporaryDir dir;
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The ending is matched whatever its case.
    for (const char *ok : {"a.png", "b.PNG"}) {
        const QString path = dir.filePath(QString::fromLatin1(ok));
        EXPECT_TRUE(writeImageFile(image, path).isEmpty()) << ok;
        EXPECT_EQ(QImageReader(path).format(), QByteArray("png")) << ok;
    }
    // Any other ending, or none, is refused with a text naming .png, and no file appears.
    for (const char *refused : {"c.jpg", "d.bmp", "e.ico", "f.svg", "g.pdf", "h.txt", "sense-final"}) {
        const QString path = dir.filePath(QString::fromLatin1(refused));
        EXPECT_TRUE(writeImageFile(image, path).contains(u".png")) << refused;
        EXPECT_FALSE(QFileInfo::exists(path)) << refused;
    }
}

} // namespace
} // namespace sinuet
