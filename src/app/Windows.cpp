/*
 * Builds the registry of the program's windows. Each module window, the about box and the main
 * menu are registered by name with a factory. The factory makes the window only when asked, and it
 * is handed the registry so that the window can reach the others.
 */
#include "Windows.h"

#include "module1/frmOnes1.h"
#include "module2/frmOnes2.h"
#include "module3/frmOnes3.h"
#include "module4/frmOnes4.h"
#include "shell/WindowRegistry.h"
#include "shell/frmAbout.h"
#include "shell/frmOnesPrincipal.h"

namespace sinuet {

std::unique_ptr<WindowRegistry> makeRegistry()
{
    auto registry = std::make_unique<WindowRegistry>();
    registry->add(WindowRegistry::moduleName(1), [](WindowRegistry &r) { return new frmOnes1(r); });
    registry->add(WindowRegistry::moduleName(2), [](WindowRegistry &r) { return new frmOnes2(r); });
    registry->add(WindowRegistry::moduleName(3), [](WindowRegistry &r) { return new frmOnes3(r); });
    registry->add(WindowRegistry::moduleName(4), [](WindowRegistry &r) { return new frmOnes4(r); });
    // The about box is the only window made without the registry.
    registry->add(WindowRegistry::about, [](WindowRegistry &) { return new frmAbout(); });
    // The main menu last: its buttons ask which modules exist.
    registry->add(WindowRegistry::principal, [](WindowRegistry &r) { return new frmOnesPrincipal(r); });
    return registry;
}

} // namespace sinuet
