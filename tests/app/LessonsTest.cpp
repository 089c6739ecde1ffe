#include "shell/Lessons.h"
#include "app/Windows.h"
#include "automation/ScriptRunner.h"
#include "core/Lesson.h"
#include "kit/Form.h"
#include "shell/Language.h"
#include "shell/Settings.h"
#include "shell/WindowRegistry.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace sinuet {
namespace {

class Lessons : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        registry = makeRegistry();
        registry->show(WindowRegistry::principal);
        runner = std::make_unique<ScriptRunner>(*registry, [this](const QString &line) { out << line; });
    }

    // Runs the lines; what they printed, and a failure for any error.
    QStringList run(const QStringList &lines, bool errorsExpected = false)
    {
        QStringList printed;
        for (const QString &line : lines) {
            out.clear();
            runner->runLine(line, 1);
            for (const QString &o : out) {
                if (!errorsExpected) {
                    EXPECT_FALSE(o.contains(QStringLiteral("\"error\"")))
                        << line.toStdString() << " → " << o.toStdString();
                }
                printed << o;
            }
        }
        return printed;
    }

    // Everything a script can ask of the active window: each window-level value,
    // each named control and menu item, the picture's calls and the probes.
    QStringList state()
    {
        Form *w = registry->active();
        if (!w)
            return {QStringLiteral("no window")};
        QStringList lines{QStringLiteral("active")};
        for (const QString &name : w->values().names())
            lines << QStringLiteral("value ") + w->objectName() + u' ' + name;
        for (QObject *o : w->findChildren<QObject *>()) {
            const QString name = o->objectName();
            if (name.isEmpty() || lines.contains(QStringLiteral("get ") + name))
                continue;
            if (qobject_cast<QAbstractButton *>(o) || qobject_cast<QLineEdit *>(o) || qobject_cast<QListWidget *>(o)
                || qobject_cast<QScrollBar *>(o) || qobject_cast<QAction *>(o))
                lines << QStringLiteral("get ") + name;
        }
        lines << QStringLiteral("ops") << QStringLiteral("probes");
        QStringList printed = run(lines, true);
        // The lesson's own items, shown only with a lesson that has a note.
        printed.removeIf([](const QString &l) { return l.contains(QStringLiteral("actNotaLliçó")); });
        return printed;
    }

    QString file(const QString &name) const { return dir.filePath(name); }

    testing::LocaleScope locale{testing::pointLocale()};
    testing::Messages messages;
    QTemporaryDir dir;
    std::unique_ptr<WindowRegistry> registry;
    std::unique_ptr<ScriptRunner> runner;
    QStringList out;
};

struct Case {
    const char *name;
    int module;
    std::vector<const char *> setUp;
};

// A set-up saved, then opened in a window created afresh: everything a script can
// see of it is as it was.
TEST_F(Lessons, EveryStateOfEveryModuleComesBackWhole)
{
    const char *start = "click cmdComença";
    const char *pause = "click cmdPausa";
    const std::vector<Case> cases = {
        {"module 1 as it opens", 1, {}},
        {"module 1 electromagnetic, grid, two colours, probes",
         1,
         {"click optem", "click mnuGraella", "click mnu2colors", "probe 3000", "probe 6000"}},
        {"module 1 pulses reflected", 1, {"click optPolsos", "set txtNPolsos 2", "click optReflexió", "set txtA 0.5"}},
        {"module 1 longitudinal, fewer and smaller particles",
         1,
         {"click optLongitudinal", "click mnuNPunts", "set txtRespostes 80", "click mnuMida", "set txtRespostes 30",
          start, "tick 4", pause}},
        {"module 1 a number the module refuses", 1, {"set txtNPolsos 1e9", start, "tick 2", pause}},
        {"module 1 paused at a time", 1, {"set txtF 2", "probe 4000", start, "tick 37", pause}},
        {"module 1 running", 1, {"click optRIF", start, "tick 12"}},
        {"module 2 as it opens", 2, {}},
        {"module 2 circular through an inclined polariser",
         2,
         {"select lstOpcions 3", "set txtA(1) 250", "click optInclinat(0)", "set txtInclinació(0) 45",
          "click optVertical(1)", "click actPosaSonda", start, "tick 15", pause}},
        {"module 2 running", 2, {"select lstOpcions 1", start, "tick 8"}},
        {"module 2 any wave",
         2,
         {"select lstOpcions 6", "set txtA(0) 30", "set txtFi(2) 1.57", "click optHoritzontal(0)"}},
        {"module 3 as it opens", 3, {}},
        {"module 3 standing waves, sum shown, grid",
         3,
         {"click mnuestacionàries", "click cmdMostraSuma", "click cmdOcultaComponents", "click mnuGraella", "probe 500",
          "probe 1000"}},
        {"module 3 four components paused",
         3,
         {"scroll HSncomponents 4", "set txtA(2) 300", "set txtF(3) 1.5", start, "tick 21", pause}},
        {"module 3 too many components typed", 3, {"set txtNComponents 9", start, "tick 3"}},
        {"module 4 as it opens", 4, {}},
        {"module 4 reflection", 4, {"click mnuRT", "set txtRefl1 30", "set txtVel2 1000", "probe 2000"}},
        {"module 4 absorption running", 4, {"click mnuabsorció", "set txtAbsorció 0.8", start, "tick 9"}},
        {"module 4 paused", 4, {"click mnuGraella", "set txtFreq 3", start, "tick 30", pause}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        registry->showAfresh(WindowRegistry::moduleName(c.module));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList setUp;
        for (const char *line : c.setUp)
            setUp << QString::fromUtf8(line);
        run(setUp);
        const QStringList saved = state();
        const QString path = file(QString::fromUtf8(c.name) + QStringLiteral(".sinuet"));
        run({QStringLiteral("lesson save ") + path});
        // Back to a window as it opens, then the lesson in one created afresh.
        registry->showAfresh(WindowRegistry::moduleName(c.module));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        run({QStringLiteral("lesson open ") + path});
        const QStringList opened = state();
        EXPECT_EQ(opened.size(), saved.size());
        for (qsizetype i = 0; i < std::min(saved.size(), opened.size()); ++i)
            if (saved[i] != opened[i]) {
                ADD_FAILURE() << "first difference:\n  saved:  " << saved[i].toStdString()
                              << "\n  opened: " << opened[i].toStdString();
                break;
            }
        // Saved again, the same bytes: nothing drifts from one round to the next.
        const QString again = file(QStringLiteral("again.sinuet"));
        run({QStringLiteral("lesson save ") + again});
        QFile a(path), b(again);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), b.readAll());
    }
}

// A file that is no lesson is refused with what is wrong and where, and the
// window in front stays as it was.
TEST_F(Lessons, ABadFileIsRefusedAndChangesNothing)
{
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    const QString fifo = file(QStringLiteral("pipe.sinuet"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QFile big(file(QStringLiteral("big.sinuet")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(Lesson::largestFile + 1));
    big.close();
    const QByteArray head = R"({"format": "sinuet-lesson", "version": "1.0", )";
    const struct {
        QString path;
        const char *said;
    } cases[] = {
        {write(QStringLiteral("text.sinuet"), "ones i més ones"), "no és un fitxer JSON vàlid"},
        {write(QStringLiteral("array.sinuet"), "[1, 2]"), "no és una lliçó"},
        {write(QStringLiteral("other.sinuet"), R"({"format": "other", "version": "1.0", "module": 1})"), "«format»"},
        {write(QStringLiteral("newer.sinuet"), R"({"format": "sinuet-lesson", "version": "2.0", "module": 1})"),
         "versió més nova"},
        {write(QStringLiteral("module.sinuet"), head + R"("module": 7})"), "«module»"},
        {write(QStringLiteral("type.sinuet"), head + R"("module": 1, "controls": {"txtA": [1]}})"), "«controls.txtA»"},
        {write(QStringLiteral("kind.sinuet"), head + R"("module": 1, "controls": {"txtA": 5}})"),
         "«controls.txtA» ha de ser un text"},
        {write(QStringLiteral("option.sinuet"), head + R"("module": 1, "controls": {"optPolsos": "true"}})"),
         "«controls.optPolsos» ha de ser cert o fals"},
        {write(QStringLiteral("probe.sinuet"), head + R"("module": 1, "probes": [1, "two"]})"), "«probes[1]»"},
        {write(QStringLiteral("time.sinuet"), head + R"("module": 1, "time": -3})"), "«time»"},
        {big.fileName(), "massa gran"},
        {fifo, "canonada"},
        {QStringLiteral("/dev/zero"), "dispositiu"},
        {dir.path(), "carpeta"},
        {file(QStringLiteral("missing.sinuet")), "no existeix"},
    };
    registry->showAfresh(WindowRegistry::moduleName(3));
    run({QStringLiteral("set txtV 1500"), QStringLiteral("click cmdComença"), QStringLiteral("tick 5")});
    const QStringList before = state();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QStringList printed = run({QStringLiteral("lesson open ") + c.path}, true);
        ASSERT_EQ(printed.size(), 1);
        const QJsonObject answer = QJsonDocument::fromJson(printed[0].toUtf8()).object();
        EXPECT_TRUE(answer.value(QStringLiteral("error")).toString().contains(QString::fromUtf8(c.said)))
            << printed[0].toStdString();
        EXPECT_EQ(state(), before);
    }
}

// A value written by hand in a lesson meets the module's checks as typing does:
// the same message, and the same value corrected. A time between two ticks
// opens at the later.
TEST_F(Lessons, AHandWrittenValueMeetsTheModulesChecks)
{
    const auto said = [](const QStringList &printed) {
        QStringList messages = printed;
        messages.removeIf([](const QString &l) { return !l.startsWith(QStringLiteral("{\"message\"")); });
        return messages;
    };
    registry->showAfresh(WindowRegistry::moduleName(4));
    const QStringList typedMessages =
        said(run({QStringLiteral("click mnuRT"), QStringLiteral("set txtA 5000"), QStringLiteral("click cmdComença"),
                  QStringLiteral("tick 3"), QStringLiteral("click cmdPausa")}));
    const QStringList typed = state();
    ASSERT_FALSE(typedMessages.isEmpty());

    QFile f(file(QStringLiteral("hand.sinuet")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"format": "sinuet-lesson", "version": "1.0", "module": 4, "unknown": {"later": true},
                "controls": {"mnuRT": true, "txtA": "5000", "noSuchControl": "1"}, "time": 0.25})");
    f.close();
    EXPECT_EQ(said(run({QStringLiteral("lesson open ") + f.fileName()})), typedMessages);
    EXPECT_EQ(state(), typed);
}

// Each lesson shipped opens in its module with its note in the language shown,
// and saved again it keeps every control it sets: none names a control the
// module no longer has.
TEST_F(Lessons, TheSampleLessonsOpenWithTheirNotesInEachLanguage)
{
    const QDir samples(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../data/lessons"));
    const QStringList files = samples.entryList({QStringLiteral("*.sinuet")}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 8);
    const QString shown = language::current();
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const LessonRead read = lessons::readFile(samples.filePath(name));
        ASSERT_TRUE(read.lesson) << read.error.shown().toStdString();
        const Lesson &lesson = *read.lesson;
        for (const char *code : {"ca", "es", "en"}) {
            const QString language = QString::fromLatin1(code);
            EXPECT_FALSE(lesson.title.value(language).isEmpty()) << code;
            EXPECT_FALSE(lesson.note.value(language).isEmpty()) << code;
        }
        const lessons::Opened opened = lessons::open(*registry, samples.filePath(name));
        ASSERT_TRUE(opened.window) << opened.error.shown().toStdString();
        EXPECT_EQ(opened.window->objectName(), WindowRegistry::moduleName(lesson.module));
        for (const char *code : {"ca", "es", "en"}) {
            language::apply(QString::fromLatin1(code));
            auto *note = opened.window->findChild<QLabel *>(QStringLiteral("lblNotaLliçó"));
            ASSERT_TRUE(note);
            EXPECT_TRUE(note->isVisible());
            EXPECT_EQ(note->text(), lesson.note.value(QString::fromLatin1(code))) << code;
        }
        language::apply(shown);
        const Lesson again = opened.window->keepLesson();
        for (auto it = lesson.controls.begin(); it != lesson.controls.end(); ++it)
            EXPECT_EQ(again.controls.value(it.key()), it.value()) << it.key().toStdString();
        EXPECT_EQ(again.probes, lesson.probes);
        EXPECT_EQ(again.frontViews, lesson.frontViews);
        EXPECT_EQ(again.running, lesson.running);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A lesson file dropped on a window of the program opens; other files are left
// to the window.
TEST_F(Lessons, ALessonDroppedOnAWindowOpens)
{
    lessons::openDropped(*registry);
    run({QStringLiteral("show frmOnes4"), QStringLiteral("lesson save ") + file(QStringLiteral("dropped.sinuet"))});
    registry->show(WindowRegistry::principal);
    QWidget *target = registry->active();
    ASSERT_EQ(target->objectName(), WindowRegistry::principal);
    for (const QString &name : {QStringLiteral("picture.png"), QStringLiteral("dropped.sinuet")}) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file(name))});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        EXPECT_EQ(enter.isAccepted(), name.endsWith(QStringLiteral(".sinuet"))) << name.toStdString();
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(registry->active()->objectName(), WindowRegistry::moduleName(4));
}

// The recent lessons, newest first, at most eight; one whose file has gone is
// left out, and the main menu tells those of the same title apart by their files.
TEST_F(Lessons, TheRecentLessonsAreTheLatestFilesThatAreStillThere)
{
    Settings::instance().setRecentLessons({});
    registry->showAfresh(WindowRegistry::moduleName(2));
    for (int k = 1; k <= 9; ++k)
        run({QStringLiteral("lesson save ") + file(QStringLiteral("l%1.sinuet").arg(k))});
    QStringList expected;
    for (int k = 9; k >= 2; --k)
        expected << file(QStringLiteral("l%1.sinuet").arg(k));
    EXPECT_EQ(lessons::recent(), expected);
    QFile::remove(file(QStringLiteral("l9.sinuet")));
    expected.removeFirst();
    EXPECT_EQ(lessons::recent(), expected);
    run({QStringLiteral("lesson open ") + file(QStringLiteral("l5.sinuet"))});
    EXPECT_EQ(lessons::recent().constFirst(), file(QStringLiteral("l5.sinuet")));
    registry->show(WindowRegistry::principal);
    auto *first = registry->active()->findChild<QAction *>(QStringLiteral("actLliçóRecent(1)"));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->text().startsWith(QStringLiteral("&1 "))) << first->text().toStdString();
    EXPECT_TRUE(first->text().endsWith(QStringLiteral("l5.sinuet"))) << first->text().toStdString();
    Settings::instance().setRecentLessons({});
}

// The keyboard reaches a lesson's note with F6, after the probes' chart, and a
// screen reader reads it as the label's text; F6 from the last small window
// comes back.
TEST_F(Lessons, TheNoteIsReachedWithF6AndReadAsText)
{
    const QDir samples(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../data/lessons"));
    const lessons::Opened opened =
        lessons::open(*registry, samples.filePath(QStringLiteral("3-ona-longitudinal.sinuet")));
    ASSERT_TRUE(opened.window);
    QApplication::processEvents();
    const auto press = [](QWidget *to) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
        QApplication::sendEvent(to, &key);
        QApplication::processEvents();
    };
    QWidget *chart = opened.window->findChild<QWidget *>(QStringLiteral("frmSonda"));
    auto *title = opened.window->findChild<QLabel *>(QStringLiteral("lblTítolLliçó"));
    auto *note = opened.window->findChild<QLabel *>(QStringLiteral("lblNotaLliçó"));
    ASSERT_TRUE(chart && title && note);
    press(opened.window->findChild<QWidget *>(QStringLiteral("picture")));
    EXPECT_EQ(chart->window()->focusWidget(), chart);
    press(chart);
    EXPECT_EQ(title->window()->focusWidget(), title);
    QAccessibleInterface *said = QAccessible::queryAccessibleInterface(note);
    ASSERT_TRUE(said);
    EXPECT_TRUE(said->text(QAccessible::Name).contains(QStringLiteral("longitud d'ona")))
        << said->text(QAccessible::Name).toStdString();
    press(title);
    EXPECT_TRUE(opened.window->isActiveWindow() || QApplication::activeWindow() != title->window());
}

} // namespace
} // namespace sinuet
