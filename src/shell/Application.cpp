#include "Application.h"

#include "Artwork.h"

#include <QApplication>
#include <QStyleFactory>

namespace sinuet {

void setUpApplicationLook()
{
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setWindowIcon(programIcon());
    // No display name: the toolkit would append it to every window's title.
    QApplication::setApplicationName(QStringLiteral("Sinuet"));
}

} // namespace sinuet
