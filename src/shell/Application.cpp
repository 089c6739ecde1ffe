#include "Application.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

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

void setUpMemory()
{
#if defined(M_MMAP_THRESHOLD)
    // A fixed threshold: the allocator would otherwise raise it after a large block
    // is freed, and the next pictures would stay in the heap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

} // namespace sinuet
