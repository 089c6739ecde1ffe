#include "Application.h"

#include "Artwork.h"
#include "WindowRegistry.h"
#include "frmAbout.h"
#include "frmOnesPrincipal.h"
#include "module1/frmOnes1.h"

#include <QApplication>
#include <QStyleFactory>

namespace sinuet {

std::unique_ptr<WindowRegistry> makeRegistry()
{
    auto registry = std::make_unique<WindowRegistry>();
    registry->add(WindowRegistry::moduleName(1), [](WindowRegistry &r) { return new frmOnes1(r); });
    registry->add(WindowRegistry::about, [](WindowRegistry &) { return new frmAbout(); });
    // The main menu last: its buttons ask which modules exist.
    registry->add(WindowRegistry::principal, [](WindowRegistry &r) { return new frmOnesPrincipal(r); });
    return registry;
}

void setUpApplicationLook()
{
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setWindowIcon(programIcon());
    QApplication::setApplicationName(QStringLiteral("Sinuet"));
    QApplication::setApplicationDisplayName(QStringLiteral("Sinuet!"));
}

} // namespace sinuet
