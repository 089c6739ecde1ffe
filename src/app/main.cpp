#include "app/Windows.h"
#include "automation/ScriptRunner.h"
#include "shell/Application.h"
#include "shell/QuietMessages.h"
#include "shell/WindowRegistry.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>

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

struct Options {
    bool script = false;
    std::string scriptPath;
    bool visible = false;
    bool help = false;
    std::string error;
};

Options parse(int argc, char *argv[])
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--script") {
            if (i + 1 >= argc) {
                o.error = "--script needs a file (or - for standard input)";
                return o;
            }
            o.script = true;
            o.scriptPath = argv[++i];
        } else if (arg == "--visible") {
            o.visible = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        }
        // Anything else is left to Qt (-platform, -style, …).
    }
    return o;
}

} // namespace

int main(int argc, char *argv[])
{
    const Options options = parse(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "sinuet: %s\n", options.error.c_str());
        return 2;
    }
    if (options.help) {
        std::puts("Sinuet! Estudi dels fenòmens ondulatoris\n\n"
                  "  sinuet                      starts at the main menu\n"
                  "  sinuet --script FILE        runs a script of commands (- for standard input),\n"
                  "                              with no windows on screen\n"
                  "  sinuet --script FILE --visible   the same, showing the windows");
        return 0;
    }
    // A closed standard input would be reused for the toolkit's own descriptors and
    // read as a script forever: say so instead.
    if (options.script && options.scriptPath == "-" && fcntl(0, F_GETFD) == -1) {
        std::fputs("sinuet: --script - needs a standard input, and it is closed\n", stderr);
        return 2;
    }
    if (options.script && !options.visible) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        sinuet::quietOffscreenWarnings();
    }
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
    sinuet::setUpMemory();
    auto registry = sinuet::makeRegistry();
    registry->show(sinuet::WindowRegistry::principal);
    int status = 0;
    if (options.script)
        status = sinuet::runScript(*registry, QString::fromLocal8Bit(options.scriptPath.c_str()));
    else
        status = QApplication::exec();
    registry.reset();
    return status;
}
