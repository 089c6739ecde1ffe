#include "ImageFile.h"

#include "core/Text.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sinuet {
namespace {

// The system's own words are in English: the reason is told in the program's.
QString reason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return translatable("ImageFile", "no hi ha permís per escriure-hi").shown();
    case EROFS: return translatable("ImageFile", "el disc només es pot llegir").shown();
    case ENOSPC:
    case EDQUOT: return translatable("ImageFile", "no queda espai al disc").shown();
    case ENAMETOOLONG: return translatable("ImageFile", "el nom del fitxer és massa llarg").shown();
    case ENOENT:
    case ENOTDIR: return translatable("ImageFile", "la carpeta no existeix").shown();
    default: return translatable("ImageFile", "el sistema no hi deixa escriure").shown();
    }
}

// What stands at a name and may not be replaced: the reason, or an empty string
// for a regular file.
QString notAFile(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return translatable("ImageFile", "és una carpeta").shown();
    if (S_ISFIFO(mode))
        return translatable("ImageFile", "és una canonada, no un fitxer").shown();
    if (S_ISSOCK(mode))
        return translatable("ImageFile", "és un sòcol, no un fitxer").shown();
    if (S_ISLNK(mode)) // put there since the name was resolved
        return translatable("ImageFile", "és un enllaç, no un fitxer").shown();
    return translatable("ImageFile", "és un dispositiu, no un fitxer").shown();
}

// Closes a descriptor when it goes.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int d) : fd(d) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
};

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, std::size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        left -= n;
    }
    return true;
}

// A name beside `name` for the file being written, hidden and of at most 255 bytes.
QByteArray temporaryName(const QByteArray &name)
{
    const QByteArray tail = '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
    return '.' + name.left(255 - 1 - tail.size()) + tail;
}

// `path` with its links followed: the file a save replaces. Empty with a reason
// when a link leads nowhere.
QString resolved(const QString &path, QString &why)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    const QString target = info.canonicalFilePath();
    if (target.isEmpty())
        why = translatable("ImageFile", "és un enllaç que no porta a cap fitxer").shown();
    return target;
}

// Where `bytes` go: a file written beside the target in its folder, put in its
// place in one step only once it holds them all, and only over a regular file.
// Everything is asked of the folder through one descriptor, so that a name
// swapped for something else meanwhile is caught, not destroyed: where the
// system can, the two are exchanged and what came out is looked at before it is
// let go (and put back if it was not a regular file).
QString replaceWith(const QString &path, const QByteArray &bytes)
{
    QString why;
    const QString target = resolved(path, why);
    if (!why.isEmpty())
        return why;
    const QFileInfo info(target);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray name = QFile::encodeName(info.fileName());
    if (name.size() > 255)
        return translatable("ImageFile", "el nom del fitxer és massa llarg").shown();

    const Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd < 0)
        return reason(errno);
    struct stat before{};
    const bool existed = ::fstatat(dir.fd, name.constData(), &before, AT_SYMLINK_NOFOLLOW) == 0;
    if (existed) {
        if (QString refused = notAFile(before.st_mode); !refused.isEmpty())
            return refused;
        // Renaming needs only the folder's permission; a file made read-only is
        // left as its owner wanted it.
        if (::faccessat(dir.fd, name.constData(), W_OK, AT_EACCESS) != 0)
            return reason(errno);
    }

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(name);
        fd = ::openat(dir.fd, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return reason(errno);
    }
    if (fd < 0)
        return reason(EEXIST);
    const auto removeTemporary = [&] { ::unlinkat(dir.fd, temporary.constData(), 0); };
    // Where the system can neither exchange nor refuse to replace: a plain rename,
    // right after the target was looked at.
    const auto putInPlace = [&]() -> QString {
        if (::renameat(dir.fd, temporary.constData(), dir.fd, name.constData()) != 0) {
            const int error = errno;
            removeTemporary();
            return reason(error);
        }
        ::fsync(dir.fd);
        return {};
    };
    {
        const Descriptor file(fd);
        // The file it replaces keeps its permissions.
        if (existed)
            (void)::fchmod(fd, before.st_mode & 07777);
        if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
            const int error = errno;
            removeTemporary();
            return reason(error);
        }
    }

    for (int attempt = 0; attempt < 10; ++attempt) {
        struct stat now{};
        const bool there = ::fstatat(dir.fd, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0;
        if (there) {
            if (QString refused = notAFile(now.st_mode); !refused.isEmpty()) {
                removeTemporary();
                return refused;
            }
#ifdef RENAME_EXCHANGE
            if (::renameat2(dir.fd, temporary.constData(), dir.fd, name.constData(), RENAME_EXCHANGE) == 0) {
                // What was there is now under the temporary name.
                struct stat out{};
                if (::fstatat(dir.fd, temporary.constData(), &out, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(out.st_mode)) {
                    ::renameat2(dir.fd, temporary.constData(), dir.fd, name.constData(), RENAME_EXCHANGE);
                    removeTemporary();
                    return notAFile(out.st_mode);
                }
                removeTemporary(); // the old file
                ::fsync(dir.fd);
                return {};
            }
            if (errno == ENOENT)
                continue; // gone meanwhile: put in place as a new file
            if (errno != EINVAL && errno != ENOSYS) {
                const int error = errno;
                removeTemporary();
                return reason(error);
            }
            // The file system exchanges nothing: checked just above, replaced now.
#endif
            return putInPlace();
        }
#ifdef RENAME_NOREPLACE
        if (::renameat2(dir.fd, temporary.constData(), dir.fd, name.constData(), RENAME_NOREPLACE) == 0) {
            ::fsync(dir.fd);
            return {};
        }
        if (errno == EEXIST)
            continue; // made meanwhile: looked at again
        if (errno != EINVAL && errno != ENOSYS) {
            const int error = errno;
            removeTemporary();
            return reason(error);
        }
#endif
        return putInPlace();
    }
    removeTemporary();
    return reason(EBUSY);
}

// What the file's name and folder allow, before anything is made: the reason in
// the program's language, or an empty string.
QString checkPath(const QString &path)
{
    if (path.isEmpty() || path.contains(QChar(0)))
        return translatable("ImageFile", "el nom del fitxer no és vàlid").shown();
    const QFileInfo info(path);
    // Most systems hold names of at most 255 bytes.
    if (info.fileName().toUtf8().size() > 255)
        return translatable("ImageFile", "el nom del fitxer és massa llarg").shown();
    if (!info.absoluteDir().exists())
        return translatable("ImageFile", "la carpeta no existeix").shown();
    if (info.isDir())
        return translatable("ImageFile", "és una carpeta").shown();
    return {};
}

} // namespace

QStringList pictureEndings()
{
    return {QStringLiteral("png")};
}

QString writeImageFile(const QImage &image, const QString &path)
{
    if (QString why = checkPath(path); !why.isEmpty())
        return why;
    const QString ending = QFileInfo(path).suffix().toLower();
    if (!pictureEndings().contains(ending))
        return translatable("ImageFile", "el nom ha d'acabar en %1")
            .arg(u'.' + pictureEndings().join(QStringLiteral(", .")))
            .shown();
    if (image.isNull())
        return translatable("ImageFile", "no hi ha cap imatge").shown();
    // Made in memory first: nothing is put in place unless it was made whole, and
    // the image library has no file of its own to complain about.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, ending.toLatin1());
    if (!writer.write(image))
        return translatable("ImageFile", "el sistema no hi deixa escriure").shown();
    return replaceWith(path, bytes);
}

QString writeTextFile(const QByteArray &bytes, const QString &path)
{
    if (QString why = checkPath(path); !why.isEmpty())
        return why;
    return replaceWith(path, bytes);
}

QString shownPath(const QString &path)
{
    const QString native = QDir::toNativeSeparators(path);
    constexpr int longest = 80;
    if (native.size() <= longest)
        return native;
    return native.left(longest / 2 - 1) + QChar(0x2026) + native.right(longest / 2 - 1);
}

} // namespace sinuet
