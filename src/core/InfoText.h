#pragma once

#include <QString>
#include <QStringList>

namespace sinuet {

// The texts of the information menus: literal lines joined by a carriage return
// (character 13), as a message box shows them.
inline QString linesJoined(const QStringList &lines)
{
    return lines.join(QChar(u'\r'));
}

// The same, with a carriage return after every line, the last one too.
inline QString linesEachEnded(const QStringList &lines)
{
    QString out;
    for (const QString &line : lines)
        out += line + QChar(u'\r');
    return out;
}

} // namespace sinuet
