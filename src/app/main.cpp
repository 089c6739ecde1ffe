#include "app/Windows.h"
#include "automation/ScriptRunner.h"
#include "core/Text.h"
#include "shell/Application.h"
#include "shell/Language.h"
#include "shell/Lessons.h"
#include "shell/QuietMessages.h"
#include "shell/Settings.h"
#include "shell/WindowRegistry.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QLocale>
#include <QStringList>
#include <QUrl>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>

namespace {

// The value a one-word option `name` (the toolkit's, or --lang) is given on the command line
// (-name VALUE, --name VALUE or -name=VALUE); null when it is not.
QString optionValue(const QStringList &arguments, const QString &name)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &word = arguments[i];
        if (word == u"--")
            break;
        for (const QString &form : {u'-' + name, QStringLiteral("--") + name}) {
            if (word == form && i + 1 < arguments.size())
                return arguments[i + 1];
            if (word.startsWith(form + u'='))
                return word.mid(form.size() + 1);
        }
    }
    return {};
}

// Whether a display is named where the platform needs one: with none, the toolkit
// would abort; the program says so plainly instead. The platform asked on the
// command line wins over the environment's, as in the toolkit.
bool displayAvailable(const QStringList &arguments)
{
    QString platform = optionValue(arguments, QStringLiteral("platform"));
    if (platform.isNull())
        platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith(u"xcb") && !platform.startsWith(u"wayland"))
        return true;
    return !optionValue(arguments, QStringLiteral("display")).isEmpty() || !qEnvironmentVariable("DISPLAY").isEmpty()
        || !qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty();
}

struct Options {
    bool script = false;
    QString scriptPath;
    int scriptFile = -1; // its descriptor, open
    bool visible = false;
    int module = 0;   // 0: the main menu
    QString lesson;   // a lesson file to open; empty for none
    QString language; // as asked with --lang; empty when not asked
    QStringList arguments;
    // Said when no display can be used, in the language of the help.
    QString noDisplay;
    QString displayFailed;
};

// The help's texts, in the language the program starts in.
struct Help {
    SINUET_TEXTS(main)
};

// The value of --lang, looked for before the parser is made, so that the help it
// prints is in that language. The parser checks it afterwards.
QString langAsked(const QStringList &arguments)
{
    return optionValue(arguments, QStringLiteral("lang"));
}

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
        std::fprintf(stderr, "sinuet: %s\n",
                     qPrintable(Help::tr("no s'ha pogut escriure a la sortida estàndard").shown()));
        return 3;
    }
    return 0;
}

// Reads the command line. Returns an exit status when the program should end
// here (help, version, a bad option: nothing shown), or -1 to go on.
int parse(const QStringList &arguments, Options &o)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Help::tr("Sinuet! Estudi dels fenòmens ondulatoris: un programa per aprendre com són les ones en un medi "
                 "unidimensional.")
            .shown());
    // -platform and the toolkit's other one-dash options are words, not letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Help::tr("Escriu aquestes opcions i acaba.").shown());
    const QCommandLineOption version(QStringLiteral("version"), Help::tr("Escriu la versió i acaba.").shown());
    const QCommandLineOption module(QStringLiteral("module"),
                                    Help::tr("Obre el mòdul N (de 1 a 4) de seguida, en lloc del menú principal; amb "
                                             "--script, el guió comença a la seva finestra.")
                                        .shown(),
                                    QStringLiteral("N"));
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  Help::tr("Mostra el programa en català (ca), castellà (es) o anglès (en), en lloc de "
                                           "l'idioma triat al menú principal o el de l'escriptori.")
                                      .shown(),
                                  QStringLiteral("ca|es|en"));
    const QCommandLineOption script(QStringLiteral("script"),
                                    Help::tr("Executa les ordres de FITXER (- per a l'entrada estàndard) sense cap "
                                             "finestra a la pantalla, una línia JSON per ordre a la sortida estàndard.")
                                        .shown(),
                                    Help::tr("FITXER").shown());
    const QCommandLineOption visible(QStringLiteral("visible"),
                                     Help::tr("Amb --script, mostra les finestres a la pantalla.").shown());
    parser.addOptions({help, version, module, lang, script, visible});
    parser.addPositionalArgument(
        Help::tr("LLIÇÓ").shown(),
        Help::tr("Obre la lliçó desada al fitxer LLIÇÓ (.sinuet), en el seu mòdul; amb --script, el guió comença amb "
                 "la lliçó oberta.")
            .shown(),
        QStringLiteral("[") + Help::tr("LLIÇÓ").shown() + QStringLiteral("]"));

    // In the language the program would start in, like the help.
    auto refuse = [](const sinuet::Text &why) {
        std::fprintf(stderr, "sinuet: %s\n", qPrintable(why.shown()));
        return 2;
    };
    if (!parser.parse(arguments)) {
        for (const QString &name : parser.unknownOptionNames())
            if (!toolkitOption(name))
                return refuse(
                    Help::tr("opció desconeguda «%1»: sinuet --help mostra les opcions").arg(sinuet::echoed(name)));
        // Only the toolkit's: a missing value is ours.
        if (parser.unknownOptionNames().isEmpty()) {
            // The parser stops at the option whose value is missing: the last word.
            QString name = arguments.constLast();
            while (name.startsWith(u'-'))
                name.remove(0, 1);
            return refuse(
                Help::tr("falta el valor de l'opció «%1»: sinuet --help mostra les opcions").arg(sinuet::echoed(name)));
        }
    }
    // Every word that is no option is the value of one of the toolkit's.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &word = arguments[i];
        // After "--" one word is a lesson's file, whatever it starts with.
        if (word == u"--") {
            if (i + 1 < arguments.size() && o.lesson.isEmpty()) {
                o.lesson = arguments[++i];
                if (o.lesson.isEmpty())
                    return refuse(Help::tr("el nom del fitxer de la lliçó és buit"));
            }
            if (i + 1 < arguments.size())
                return refuse(Help::tr("no s'esperava «%1»: sinuet --help mostra les opcions")
                                  .arg(sinuet::echoed(arguments[i + 1])));
            break;
        }
        if (word.startsWith(u'-') && word.size() > 1) {
            const QString name = word.mid(word.startsWith(QStringLiteral("--")) ? 2 : 1);
            if (toolkitOptionWithValue(name) || name == u"module" || name == u"lang" || name == u"script")
                ++i; // its value
            continue;
        }
        // One word of its own: the lesson to open (a file manager may give it as
        // a file: address).
        if (o.lesson.isEmpty() && !word.isEmpty()) {
            if (word.startsWith(QStringLiteral("file:"))) {
                // file://localhost/… names this machine's file, as file:///… does.
                QUrl url(word);
                if (url.host().compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
                    url.setHost(QString());
                o.lesson = url.toLocalFile();
            } else {
                o.lesson = word;
            }
            if (o.lesson.isEmpty())
                return refuse(Help::tr("«%1» no és el nom d'un fitxer").arg(sinuet::echoed(word)));
            continue;
        }
        return refuse(Help::tr("no s'esperava «%1»: sinuet --help mostra les opcions").arg(sinuet::echoed(word)));
    }
    for (const QCommandLineOption &once : {module, lang, script})
        if (parser.values(once).size() > 1)
            return refuse(Help::tr("l'opció --%1 s'ha donat més d'un cop").arg(once.names().constFirst()));
    if (parser.isSet(visible) && !parser.isSet(script))
        return refuse(Help::tr("--visible només té sentit amb --script"));
    if (parser.isSet(help)) {
        // Named as it is typed, not by the path it was started from.
        QString text = parser.helpText();
        text.replace(u' ' + arguments.constFirst() + u' ', QStringLiteral(" sinuet "));
        text += u'\n'
            + Help::tr("També s'accepten les opcions pròpies de les biblioteques gràfiques (-platform NOM, -style NOM, "
                       "...).\nMés informació a la pàgina del manual: man sinuet\n")
                  .shown();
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
            return refuse(Help::tr("el mòdul ha de ser 1, 2, 3 o 4, no «%1»").arg(sinuet::echoed(n)));
        o.module = n.toInt();
        if (!o.lesson.isEmpty())
            return refuse(Help::tr("una lliçó s'obre al seu propi mòdul: no es pot donar amb --module"));
    }
    if (parser.isSet(lang)) {
        const QString code = parser.value(lang);
        if (!sinuet::language::isKnown(code))
            return refuse(Help::tr("l'idioma ha de ser ca, es o en, no «%1»").arg(sinuet::echoed(code)));
        o.language = code;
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
    // A closed pipe is a write that fails (status 3), not a signal that ends the
    // program with no word.
    std::signal(SIGPIPE, SIG_IGN);
    // A relative XDG_CONFIG_HOME is ignored, as the XDG rules ask: otherwise the
    // toolkit's own settings (the file dialog's recent folders) would go under
    // wherever the program was started from.
    if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME") && !QDir::isAbsolutePath(qEnvironmentVariable("XDG_CONFIG_HOME")))
        qunsetenv("XDG_CONFIG_HOME");
    // Asked before anything opens a descriptor, which would take the number 0 of a
    // closed standard input.
    const bool inputClosed = fcntl(0, F_GETFD) == -1;
    Options options;
    {
        // The parser's help names the program from a running application; none
        // with a display yet, so that --help and a bad option need none.
        QCoreApplication reading(argc, argv);
        // The help in the language the program would start in. The choices kept are
        // only looked at: a script, which must not read them, is not known yet.
        sinuet::Settings kept(sinuet::Settings::usualFileName());
        sinuet::language::apply(sinuet::language::toStartIn(langAsked(QCoreApplication::arguments()), kept.language(),
                                                            QLocale::system().uiLanguages()));
        options.arguments = QCoreApplication::arguments();
        const int status = parse(options.arguments, options);
        if (status >= 0)
            return status;
        const auto refuse = [](const QString &why) {
            std::fprintf(stderr, "sinuet: %s\n", qPrintable(why));
            return 2;
        };
        // A closed standard input would be reused for the toolkit's own
        // descriptors and read as a script forever: say so instead.
        if (options.script && options.scriptPath == u"-" && inputClosed)
            return refuse(Help::tr("--script - llegeix l'entrada estàndard, i és tancada").shown());
        if (options.script) {
            QString why;
            options.scriptFile = sinuet::openScript(options.scriptPath, why);
            if (options.scriptFile < 0)
                return refuse(why);
        }
        options.noDisplay = QStringLiteral("sinuet: ")
            + Help::tr("Sinuet necessita una pantalla gràfica i no n'hi ha cap (DISPLAY i WAYLAND_DISPLAY són buits).")
                  .shown()
            + u'\n';
        options.displayFailed = QStringLiteral("sinuet: ")
            + Help::tr("no s'ha pogut obrir la pantalla gràfica (comproveu DISPLAY, WAYLAND_DISPLAY o -platform).")
                  .shown()
            + u'\n';
    }
    // A script neither reads the user's choices nor changes them, from its start
    // (with --module a window opens before the script runs).
    if (options.script)
        sinuet::Settings::setKeptBetweenRuns(false);
    if (options.script && !options.visible) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        sinuet::quietOffscreenWarnings();
    }
#if defined(Q_OS_LINUX)
    if (!displayAvailable(options.arguments)) {
        std::fputs(qPrintable(options.noDisplay), stderr);
        return 2;
    }
#endif
    sinuet::holdStartUpMessages(options.displayFailed);
    QApplication app(argc, argv);
    sinuet::releaseStartUpMessages();
    // A script runs in the language asked for, else in the program's own, whatever
    // the desktop's: its answers are the same on every machine.
    sinuet::language::apply(
        options.script ? (options.language.isEmpty() ? QString::fromLatin1(sinuet::language::own) : options.language)
                       : sinuet::language::toStartIn(options.language, sinuet::Settings::instance().language(),
                                                     QLocale::system().uiLanguages()));
    sinuet::setUpApplicationLook();
    sinuet::setUpMemory();
    auto registry = sinuet::makeRegistry();
    sinuet::lessons::openDropped(*registry);
    registry->show(options.module ? sinuet::WindowRegistry::moduleName(options.module)
                                  : sinuet::WindowRegistry::principal);
    if (!options.lesson.isEmpty() && !options.script)
        sinuet::lessons::openSaying(*registry, options.lesson);
    int status = 0;
    if (options.script)
        status = sinuet::runScript(*registry, options.scriptFile, options.lesson);
    else
        status = QApplication::exec();
    registry.reset();
    return status;
}
