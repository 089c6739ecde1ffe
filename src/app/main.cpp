#include "app/Windows.h"
#include "automation/ScriptRunner.h"
#include "shell/Application.h"
#include "shell/QuietMessages.h"
#include "shell/WindowRegistry.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>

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
    QString scriptPath;
    bool visible = false;
    int module = 0; // 0: the main menu
};

// The toolkit's own options that take a value (the word after them).
bool toolkitOptionWithValue(const QString &name)
{
    static const QStringList names = {
        QStringLiteral("platform"),
        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"),
        QStringLiteral("session"),
        QStringLiteral("style"),
        QStringLiteral("stylesheet"),
        QStringLiteral("display"),
        QStringLiteral("geometry"),
        QStringLiteral("title"),
        QStringLiteral("name"),
        QStringLiteral("visual"),
        QStringLiteral("ncols"),
        QStringLiteral("cmap"),
        QStringLiteral("qmljsdebugger"),
    };
    return names.contains(name);
}

// The toolkit's own options, which it takes from the command line itself: those
// above and its switches.
bool toolkitOption(const QString &name)
{
    static const QStringList switches = {
        QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
        QStringLiteral("dograb"),  QStringLiteral("sync"),
    };
    return toolkitOptionWithValue(name) || switches.contains(name);
}

// 0 when what was printed reached standard output, 3 (as in the script mode)
// when it could not be written.
int written()
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("sinuet: no s'ha pogut escriure la sortida (cannot write to standard output)\n", stderr);
        return 3;
    }
    return 0;
}

// Reads the command line. Returns an exit status when the program should end
// here (help, version, a bad option: nothing shown), or -1 to go on.
int parse(const QStringList &arguments, Options &o)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Sinuet! Estudi dels fenòmens ondulatoris: a teaching program "
                                                    "on wave phenomena in a one-dimensional medium."));
    // -platform and the toolkit's other one-dash options are words, not letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Prints these options and ends."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Prints the version and ends."));
    const QCommandLineOption module(QStringLiteral("module"),
                                    QStringLiteral("Opens module N (1 to 4) at once, instead of the main menu; with "
                                                   "--script, the script starts in its window."),
                                    QStringLiteral("N"));
    const QCommandLineOption script(QStringLiteral("script"),
                                    QStringLiteral("Runs the commands of FILE (- for standard input) with no windows "
                                                   "on screen, one JSON line a command on standard output."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption visible(QStringLiteral("visible"),
                                     QStringLiteral("With --script, shows the windows on the display."));
    parser.addOptions({help, version, module, script, visible});

    auto refuse = [](const QString &why) {
        std::fprintf(stderr, "sinuet: %s\n", qPrintable(why));
        return 2;
    };
    if (!parser.parse(arguments)) {
        for (const QString &name : parser.unknownOptionNames())
            if (!toolkitOption(name))
                return refuse(
                    QStringLiteral("opció desconeguda «%1» (unknown option; sinuet --help lists them)").arg(name));
        // Only the toolkit's: a missing value is ours.
        if (parser.unknownOptionNames().isEmpty())
            return refuse(QStringLiteral("falta un valor (%1)").arg(parser.errorText()));
    }
    // Every word that is no option is the value of one of the toolkit's.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &word = arguments[i];
        if (word.startsWith(u'-') && word.size() > 1) {
            const QString name = word.mid(word.startsWith(QStringLiteral("--")) ? 2 : 1);
            if (toolkitOptionWithValue(name) || name == u"module" || name == u"script")
                ++i; // its value
            continue;
        }
        return refuse(
            QStringLiteral("no s'esperava «%1» (unexpected word; sinuet --help lists the options)").arg(word.left(60)));
    }
    for (const QCommandLineOption &once : {module, script})
        if (parser.values(once).size() > 1)
            return refuse(QStringLiteral("l'opció --%1 s'ha donat més d'un cop (given more than once)")
                              .arg(once.names().constFirst()));
    if (parser.isSet(visible) && !parser.isSet(script))
        return refuse(QStringLiteral("--visible només té sentit amb --script (only with --script)"));
    if (parser.isSet(help)) {
        // Named as it is typed, not by the path it was started from.
        QString text = parser.helpText();
        text.replace(QStringLiteral("Usage: ") + arguments.constFirst(), QStringLiteral("Usage: sinuet"));
        text += QStringLiteral("\nThe toolkit's own options (-platform NAME, -style NAME, ...) are taken too.\n"
                               "More in the manual page: man sinuet\n");
        std::fputs(qPrintable(text), stdout);
        return written();
    }
    if (parser.isSet(version)) {
        std::printf("sinuet %s\n", SINUET_VERSION);
        return written();
    }
    if (parser.isSet(module)) {
        const QString n = parser.value(module);
        if (n != u"1" && n != u"2" && n != u"3" && n != u"4")
            return refuse(
                QStringLiteral("el mòdul ha de ser 1, 2, 3 o 4, no «%1» (--module takes 1 to 4)").arg(n.left(40)));
        o.module = n.toInt();
    }
    if (parser.isSet(script)) {
        o.script = true;
        o.scriptPath = parser.value(script);
    }
    o.visible = parser.isSet(visible);
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Asked before anything opens a descriptor, which would take the number 0 of a
    // closed standard input.
    const bool inputClosed = fcntl(0, F_GETFD) == -1;
    Options options;
    {
        // The parser's help names the program from a running application; none
        // with a display yet, so that --help and a bad option need none.
        QCoreApplication reading(argc, argv);
        const int status = parse(QCoreApplication::arguments(), options);
        if (status >= 0)
            return status;
    }
    // A closed standard input would be reused for the toolkit's own descriptors and
    // read as a script forever: say so instead.
    if (options.script && options.scriptPath == u"-" && inputClosed) {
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
    registry->show(options.module ? sinuet::WindowRegistry::moduleName(options.module)
                                  : sinuet::WindowRegistry::principal);
    int status = 0;
    if (options.script)
        status = sinuet::runScript(*registry, options.scriptPath);
    else
        status = QApplication::exec();
    registry.reset();
    return status;
}
