#pragma once

#include <QString>

class QByteArray;
class QImage;

namespace sinuet {

// Writes an image to `path` in the format its name ends with (PNG when the toolkit
// writes no such format), through a file written beside and put in place only when
// complete: a failed write leaves no file and any file that was there as it was.
// Returns the reason in Catalan when it fails, an empty string when it succeeds.
QString writeImageFile(const QImage &image, const QString &path);

// Writes `bytes` to `path` the same way, whole or not at all.
QString writeTextFile(const QByteArray &bytes, const QString &path);

// A path as a message shows it: long ones shortened in the middle.
QString shownPath(const QString &path);

} // namespace sinuet
