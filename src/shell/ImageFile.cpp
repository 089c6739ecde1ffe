#include "ImageFile.h"

#include "core/Text.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include <functional>

namespace sinuet {
namespace {

// The system's own words are in English: the reason is told in the program's.
QString reason(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::PermissionsError: return translatable("ImageFile", "no hi ha permís per escriure-hi").shown();
    case QFileDevice::ResourceError: return translatable("ImageFile", "no queda espai al disc").shown();
    default: return translatable("ImageFile", "el sistema no hi deixa escriure").shown();
    }
}

} // namespace

namespace {

// What the file's name and folder allow, before anything is written: the reason
// in the program's language, or an empty string.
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
    if (!info.absoluteDir().isReadable() || (info.exists() && !info.isWritable()))
        return reason(QFileDevice::PermissionsError);
    return {};
}

// Writes through a file beside `path`, put in place only when `write` succeeded
// and the disk took it all.
QString writeWhole(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    QSaveFile file(path);
    // Unbuffered, so that a write the disk refuses is known before the file is put
    // in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return reason(file.error());
    if (!write(file) || file.error() != QFileDevice::NoError) {
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        return reason(error);
    }
    if (!file.commit())
        return reason(file.error());
    return {};
}

} // namespace

QString writeImageFile(const QImage &image, const QString &path)
{
    if (QString why = checkPath(path); !why.isEmpty())
        return why;
    if (image.isNull())
        return translatable("ImageFile", "no hi ha cap imatge").shown();
    QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (!QImageWriter::supportedImageFormats().contains(format))
        format = "png";
    return writeWhole(path, [&](QIODevice &file) {
        QImageWriter writer(&file, format);
        return writer.write(image);
    });
}

QString writeTextFile(const QByteArray &bytes, const QString &path)
{
    if (QString why = checkPath(path); !why.isEmpty())
        return why;
    return writeWhole(path, [&](QIODevice &file) { return file.write(bytes) == bytes.size(); });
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
