#include "shell/Application.h"
#include "shell/WindowRegistry.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Qt aborts when it cannot reach a display: say so plainly instead.
bool displayAvailable()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::strncmp(platform, "xcb", 3) != 0 && std::strncmp(platform, "wayland", 7) != 0)
        return true;
    const char *x11 = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

} // namespace

int main(int argc, char *argv[])
{
#if defined(Q_OS_LINUX)
    if (!displayAvailable()) {
        std::fputs("Sinuet necessita una pantalla gràfica i no n'hi ha cap (DISPLAY i WAYLAND_DISPLAY són buits).\n"
                   "Sinuet needs a graphical display and none is available (DISPLAY and WAYLAND_DISPLAY are empty).\n",
                   stderr);
        return 2;
    }
#endif
    QApplication app(argc, argv);
    sinuet::setUpApplicationLook();
    auto registry = sinuet::makeRegistry();
    registry->show(sinuet::WindowRegistry::principal);
    const int status = QApplication::exec();
    registry.reset();
    return status;
}
