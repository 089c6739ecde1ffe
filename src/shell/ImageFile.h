#pragma once

#include <QString>
#include <QStringList>

class QByteArray;
class QImage;

namespace sinuet {

// The endings of the picture formats the program writes, lower case, the usual
// first.
QStringList pictureEndings();

// Writes an image to `path` in the format its name ends with, one of
// pictureEndings() (any other is refused), through a file written beside and put
// in place only when complete: a failed write leaves no file and any file that was
// there as it was. Only a regular file is replaced (a link stands for what it
// leads to): a folder, a device, a pipe or a socket there is refused and left as
// it was, even when one is put there while the file is written.
// Returns the reason in the program's language when it fails, an empty string when
// it succeeds.
QString writeImageFile(const QImage &image, const QString &path);

// Writes `bytes` to `path` the same way, whole or not at all.
QString writeTextFile(const QByteArray &bytes, const QString &path);

// A path as a message shows it: long ones shortened in the middle.
QString shownPath(const QString &path);

} // namespace sinuet
