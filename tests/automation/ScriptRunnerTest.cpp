/*
 * Tests the script runner, which drives the program's windows from text commands and prints JSON
 * objects about what each command did. The Script fixture builds a window registry, shows the main
 * menu, and creates a ScriptRunner whose print callback appends each printed line to `out`. run()
 * feeds the lines one at a time with their 1-based numbers and collects what each one printed into
 * a Results, which the tests then query by line and key. Two tests stand apart from the fixture:
 * one reads ScriptLines from a real pipe, and one checks that a ScriptRunner hands the registry's
 * quit action back when it is destroyed.
 */
#include "automation/ScriptRunner.h"
#include "app/Windows.h"
#include "core/Period.h"
#include "shell/Application.h"
#include "shell/WindowRegistry.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace sinuet {
namespace {

// What each line of a script printed, looked up by line and key.
class Results {
public:
    // There is one list for each script line, in order, holding every object that line printed. A
    // line that printed nothing still gets an empty list, so index n - 1 is always script line n.
    QList<QList<QJsonObject>> lines; // by line, from line 1

    // The value of `key` in what line `n` printed: a test failure, and an undefined
    // value, when the line printed nothing with that key.
    QJsonValue get(int n, const char *key) const
    {
        const QString k = QString::fromUtf8(key);
        // A line number outside the results records a non-fatal failure and returns a default
        // (null) value instead of indexing past the end.
        if (n < 1 || n > lines.size()) {
            ADD_FAILURE() << "the script has no line " << n;
            return {};
        }
        // The first object of the line that holds the key wins, so if one line printed the key
        // twice, the first value is read.
        for (const QJsonObject &o : lines[n - 1])
            if (o.contains(k))
                return o[k];
        // Unlike the out-of-range case, a missing key gives Undefined, which a test can tell apart
        // from a printed null (such as a probe's "period").
        ADD_FAILURE() << "line " << n << " printed no \"" << key << "\"";
        return QJsonValue(QJsonValue::Undefined);
    }
    bool has(int n, const char *key) const
    {
        // Unlike get, a missing line or key here is not a failure, so tests can assert that
        // something was not printed.
        return n >= 1 && n <= lines.size()
            && std::any_of(lines[n - 1].begin(), lines[n - 1].end(),
                           [&](const QJsonObject &o) { return o.contains(QString::fromUtf8(key)); });
    }
    QList<QJsonObject> all() const
    {
        QList<QJsonObject> out;
        for (const auto &l : lines)
            out << l;
        return out;
    }
};

class Script : public ::testing::Test {
protected:
    void SetUp() override
    {
        registry = makeRegistry();
        // The first commands of most tests click main-menu buttons such as cmd(1), so the main
        // menu has to be showing before any line runs.
        registry->show(WindowRegistry::principal);
        // Every printed line lands in `out`; run() clears it before each script line, so each
        // Results entry holds only that line's output.
        runner = std::make_unique<ScriptRunner>(*registry, [this](const QString &line) { out << line; });
    }

    // Runs the lines and returns what each printed.
    Results run(const QStringList &lines)
    {
        Results results;
        for (int k = 0; k < lines.size(); ++k) {
            out.clear();
            // Script lines are numbered from 1, the number that error objects echo under "line". A
            // false return means the script cannot go on (the program ended), so the loop stops
            // and the later lines get no entry at all.
            const bool goesOn = runner->runLine(lines[k], k + 1);
            QList<QJsonObject> printed;
            for (const QString &line : out) {
                const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8());
                // Output that is not a JSON object fails the test, but an empty object is still
                // added for it, so the count of printed objects stays right.
                EXPECT_TRUE(doc.isObject()) << line.toStdString();
                printed << doc.object();
            }
            results.lines << printed;
            if (!goesOn)
                break;
        }
        return results;
    }

    // Members are built in declaration order and destroyed in reverse, so this locale is in place
    // before any window exists and outlives the registry and the runner.
    testing::LocaleScope locale{testing::pointLocale()};
    std::unique_ptr<WindowRegistry> registry;
    // The runner is declared after the registry, so it is destroyed first; this matters because it
    // holds a reference to *registry.
    std::unique_ptr<ScriptRunner> runner;
    QStringList out;
};

TEST_F(Script, DrivesAWindowAndReportsItsState)
{
    const Results r = run({
        QStringLiteral("# comments and blank lines are skipped"),
        QString(),
        QStringLiteral("click cmd(1)"),
        QStringLiteral("active"),
        QStringLiteral("set txtF 7"),
        QStringLiteral("click cmdComença"),
        QStringLiteral("tick 3"),
        QStringLiteral("get txtTemps"),
        QStringLiteral("get txtF"),
        QStringLiteral("get optmecanica"),
        QStringLiteral("get mnuGraella"),
        QStringLiteral("value frmOnes1 EsEM"),
        QStringLiteral("value frmOnes1 Omega"),
    });
    // The comment line and the blank line still get entries, both empty, so all 13 lines are
    // counted.
    ASSERT_EQ(r.lines.size(), 13);
    EXPECT_TRUE(r.lines[0].isEmpty());
    EXPECT_TRUE(r.lines[1].isEmpty());
    EXPECT_EQ(r.get(3, "ok").toString(), u"click");
    EXPECT_EQ(r.get(4, "active").toString(), u"frmOnes1");
    // Three ticks after a start show 0.3 s, so each tick advances this module's time by 0.1 s. The
    // step test below relies on the same rate.
    EXPECT_EQ(r.get(8, "text").toString(), u"0.3s");
    EXPECT_EQ(r.get(9, "text").toString(), u"5");
    EXPECT_EQ(r.get(10, "value").toBool(), true);
    EXPECT_EQ(r.get(11, "checked").toBool(), false);
    EXPECT_EQ(r.get(11, "caption").toString(), u"&Graella");
    EXPECT_EQ(r.get(12, "value").toDouble(), 0);
    EXPECT_EQ(r.get(13, "value").toDouble(), double(31.4159279f)); // 10π as a float
    EXPECT_FALSE(runner->failed());
}

// A script sees the picture as designed until it turns "Traç fi" on.
TEST_F(Script, AFineTraceStartsOffAndTheItemSaysSo)
{
    const Results r = run({
        QStringLiteral("click cmd(3)"),
        QStringLiteral("get actTraçFi"),
        QStringLiteral("click actTraçFi"),
        QStringLiteral("get actTraçFi"),
    });
    ASSERT_EQ(r.lines.size(), 4);
    EXPECT_EQ(r.get(2, "checked").toBool(), false);
    EXPECT_EQ(r.get(2, "caption").toString(), u"Traç fi");
    EXPECT_EQ(r.get(4, "checked").toBool(), true);
    EXPECT_FALSE(runner->failed());
}

TEST_F(Script, ErrorsNameTheLineAndTheRunGoesOn)
{
    const Results r = run({
        QStringLiteral("click nothing"), // unknown control
        QStringLiteral("frobnicate"),    // unknown command
        QStringLiteral("click cmd(1)"),
        QStringLiteral("click optem"),
        QStringLiteral("click optLongitudinal"), // disabled for electromagnetic waves
        QStringLiteral("set txtDist 3"),         // hidden
        QStringLiteral("tick -1"),
        QStringLiteral("value frmOnes1 Nope"),
        QStringLiteral("value frmOnes9 Temps"), // no such window
        QStringLiteral("mouse sideways 1 2"),
        QStringLiteral("show frmOnes1"),
    });
    ASSERT_EQ(r.lines.size(), 11);
    // Each failing line reports its own number and a non-empty error, and the lines after it still
    // run. The clicks and the show that come later succeed.
    for (int line : {1, 2, 5, 6, 7, 8, 9, 10}) {
        EXPECT_EQ(r.get(line, "line").toInt(), line);
        EXPECT_FALSE(r.get(line, "error").toString().isEmpty()) << line;
    }
    for (int line : {3, 4, 11})
        EXPECT_FALSE(r.has(line, "error")) << line;
    // failed() stays true once any line has failed, even though later lines succeeded.
    EXPECT_TRUE(runner->failed());
    EXPECT_TRUE(r.get(5, "error").toString().contains(QStringLiteral("disabled")));
    EXPECT_TRUE(r.get(6, "error").toString().contains(QStringLiteral("hidden")));
}

TEST_F(Script, MessagesAreReportedAndTextsTakeEscapes)
{
    const Results r = run({
        QStringLiteral("click cmd(1)"),
        QStringLiteral("set txtL 0\\\\1\\t"),
        QStringLiteral("get txtL"),
        QStringLiteral("click cmdComença"),
        QStringLiteral("click mnuUnitats"),
    });
    // In the C++ literal, the script text is 0, two backslashes, 1, backslash, t. The runner turns
    // the doubled backslash into one and \t into a tab.
    EXPECT_EQ(r.get(3, "text").toString(), u"0\\1\t");
    // The start rejects the length "0\1\t", and the window's message-box text comes back under
    // "message".
    EXPECT_EQ(r.get(4, "message").toString(), u"la longitud d'ona ha de tenir un valor numèric superior a 0.5 ");
    // The information text is reported with its carriage returns kept; this one has two.
    EXPECT_EQ(r.get(5, "message").toString().count(u'\r'), 2);
}

TEST_F(Script, TypesKeyByKeyAndPressesKeys)
{
    const Results r = run({
        QStringLiteral("click cmd(1)"),
        QStringLiteral("click mnuNPunts"),
        QStringLiteral("type txtRespostes 8ж0"),
        QStringLiteral("value frmOnes1 NPunts"),
        QStringLiteral("type txtA 2"),
        QStringLiteral("key txtA Enter"),
        QStringLiteral("value frmOnes1 A"),
        QStringLiteral("key txtA 27"),
        QStringLiteral("get cmdComença"),
        QStringLiteral("type txtNPolsos 𝟙ж"),
        QStringLiteral("get txtNPolsos"),
    });
    // After the non-numeric keys, NPunts is still 8 from the first key.
    EXPECT_EQ(r.get(11, "text").toString(), u"𝟙ж"); // a pair stays whole
    EXPECT_EQ(r.get(4, "value").toInt(), 8);        // "8ж" and "8ж0" are not numbers
    // Typing 2 and pressing Enter in txtA leaves the window's A at 2000, so the value is scaled
    // when it is entered.
    EXPECT_EQ(r.get(7, "value").toDouble(), 2000);
    // A key may be named (Enter) or given as a number (27). After the 27 the start button still
    // reads "Comença".
    EXPECT_EQ(r.get(9, "caption").toString(), u"Comença");
    EXPECT_FALSE(runner->failed());
}

TEST_F(Script, OpsListThePictureSinceTheLastCls)
{
    const Results r = run({
        QStringLiteral("click cmd(1)"),
        QStringLiteral("click mnuMesurar"),
        QStringLiteral("mouse down 1000 5000"),
        QStringLiteral("mouse move 1500 5500"),
        QStringLiteral("mouse up 2000 6000"),
        QStringLiteral("get txtDist"),
        QStringLiteral("ops"),
    });
    ASSERT_EQ(r.lines.size(), 7);
    // The drag goes 1000 units each way, so the length is √2·1000 ≈ 1414 units. It shows as 1.41
    // m, which means 1000 units per metre.
    EXPECT_EQ(r.get(6, "text").toString(), u"Distància=1.41 m");
    // The drag's line, then the measured one: nothing else since the window loaded.
    const QList<QJsonObject> &ops = r.lines[6];
    ASSERT_EQ(ops.size(), 2);
    const struct {
        double x1, y1, x2, y2;
    } lines[] = {{1000, 5000, 1500, 5500}, {1000, 5000, 2000, 6000}};
    // Both recorded lines start at the press point. The first ends where the mouse moved, the
    // second where it was released, and both are drawn in colour 0.
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(ops[k][QStringLiteral("op")].toString(), u"line");
        EXPECT_EQ(ops[k][QStringLiteral("x1")].toDouble(), lines[k].x1);
        EXPECT_EQ(ops[k][QStringLiteral("y1")].toDouble(), lines[k].y1);
        EXPECT_EQ(ops[k][QStringLiteral("x2")].toDouble(), lines[k].x2);
        EXPECT_EQ(ops[k][QStringLiteral("y2")].toDouble(), lines[k].y2);
        EXPECT_EQ(ops[k][QStringLiteral("color")].toInt(), 0);
    }
}

TEST_F(Script, AWindowWithoutAPictureSaysSo)
{
    // The main menu's widgets are not pictures, whatever their class derives from.
    const Results r = run({QStringLiteral("ops"), QStringLiteral("mouse down 1 1")});
    // ops and mouse both check for a picture and give the same error when the window has none.
    EXPECT_EQ(r.get(1, "error").toString(), u"the active window has no picture");
    EXPECT_EQ(r.get(2, "error").toString(), u"the active window has no picture");
}

TEST_F(Script, EndsWhenTheProgramEnds)
{
    const Results r = run({
        QStringLiteral("click cmdSortir"),
        QStringLiteral("active"),
    });
    ASSERT_EQ(r.lines.size(), 1); // nothing runs after the end
    EXPECT_TRUE(r.get(1, "ended").toBool());
    // ended() is the runner's own record that the program ended, separate from the false that
    // runLine returned.
    EXPECT_TRUE(runner->ended());
}

TEST_F(Script, NamesAreSplitOnRunsOfBlanksAndNeverEmpty)
{
    const Results r = run({
        QStringLiteral("click cmd(1)"),
        QStringLiteral("get   txtA"), // blanks after the command
        QStringLiteral("get"),        // no name
        QStringLiteral("get "),
        QStringLiteral("set  txtF 2"),
        QStringLiteral("get txtF"),
        QStringLiteral("click cmdPausa now"), // extra words
        QStringLiteral("get txtA txtF"),
    });
    // get also reports the name of the control it read, here without the extra blanks.
    EXPECT_EQ(r.get(2, "name").toString(), u"txtA");
    for (int line : {3, 4})
        EXPECT_EQ(r.get(line, "error").toString(), u"get needs the name of a control");
    EXPECT_EQ(r.get(6, "text").toString(), u"2");
    // A command that takes one name rejects any further word. The rejected click prints no "ok",
    // and neither does the get that names two controls.
    EXPECT_TRUE(r.get(7, "error").toString().contains(QStringLiteral("alone")));
    EXPECT_TRUE(r.get(8, "error").toString().contains(QStringLiteral("alone")));
    EXPECT_FALSE(r.has(7, "ok"));
}

TEST_F(Script, WorkIsBoundedAndBadTextsAreEchoedShort)
{
    // A 50,000-character word is used both as a whole command and as a window name. It checks that
    // errors quote only a short part of a bad text, under 120 characters.
    const QString longWord(50'000, u'x');
    QTemporaryDir dir;
    const Results r = run({
        QStringLiteral("click cmd(1)"),
        QStringLiteral("tick 100001"),
        QStringLiteral("tick 99999999999999999999"),
        QStringLiteral("type txtA ") + QString(1001, u'1'),
        longWord,
        QStringLiteral("show ") + longWord,
        QStringLiteral("save ") + dir.path() + QStringLiteral("/a") + QChar(0) + QStringLiteral("b.png"),
        QStringLiteral("tick 0"),
    });
    EXPECT_EQ(r.get(2, "error").toString(), u"tick needs a count from 0 to 100000");
    EXPECT_EQ(r.get(3, "error").toString(), u"tick needs a count from 0 to 100000");
    EXPECT_TRUE(r.get(4, "error").toString().startsWith(u"type takes at most 1000 characters"));
    for (int line : {5, 6})
        EXPECT_LT(r.get(line, "error").toString().size(), 120) << line;
    EXPECT_EQ(r.get(7, "error").toString(), u"a path cannot hold a NUL character");
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/a")));
    EXPECT_EQ(r.get(8, "ok").toString(), u"tick");
}

TEST_F(Script, SaveReplacesOnlyARegularFileInAFormatItWrites)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("canonada.png"));
    // A named pipe under a .png name checks that save refuses to replace anything that is not a
    // regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const Results r = run({
        QStringLiteral("save ") + fifo,
        QStringLiteral("save ") + dir.filePath(QStringLiteral("ona.jpg")),
        QStringLiteral("save ") + dir.filePath(QStringLiteral("ona.png")),
    });
    EXPECT_TRUE(r.get(1, "error").toString().endsWith(u"és una canonada, no un fitxer"));
    EXPECT_TRUE(r.get(2, "error").toString().endsWith(u"el nom ha d'acabar en .png"));
    EXPECT_EQ(r.get(3, "ok").toString(), u"save");
    // The pipe is still a pipe and was not replaced by an image.
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    // Listing hidden and system entries too shows that the refused .jpg save created nothing and
    // that no temporary file was left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Hidden | QDir::System | QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("canonada.png"), QStringLiteral("ona.png")}));
}

// The script's lines as they come from a pipe: a long one kept to the limit and
// the rest of it let go, characters split between two reads whole, a carriage
// return before the line break dropped, the last line without one read.
TEST(ScriptLinesTest, ALineIsKeptToItsLimitWhateverComes)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // The input is 300,000 'a's (far over the limit), then a line ending in CR LF, then only the
    // first byte of a two-byte character, with no line break after it.
    QByteArray input = QByteArray(300'000, 'a') + "\nfirst\r\n" + QByteArray("\xc3", 1);
    // The writer runs on its own thread, so a write that fills the pipe can block until the reader
    // drains it.
    std::thread writer([&] {
        // The two bytes of "à" in two writes, one read apart.
        ::write(ends[1], input.constData(), std::size_t(input.size()));
        // The pause lets the reader take what has already arrived, so the character's second byte
        // only comes in a later read.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::write(ends[1], "\xa0 last", 6);
        ::close(ends[1]);
    });
    // Reads lines from the pipe's read end, keeping at most 1001 characters of each line.
    ScriptLines lines(ends[0], 1'001);
    QString line;
    ASSERT_TRUE(lines.next(line));
    EXPECT_EQ(line, QString(1'001, u'a'));
    // The small capacity shows that the excess was dropped as it arrived, not read in full and
    // then cut.
    EXPECT_LT(line.capacity(), 4'096); // the rest was never kept
    ASSERT_TRUE(lines.next(line));
    EXPECT_EQ(line, u"first");
    ASSERT_TRUE(lines.next(line));
    // The two bytes of the split character are joined back into one character at the start of the
    // last line.
    EXPECT_EQ(line, QStringLiteral("à last"));
    // Once the writer closes its end, next() returns false. failed() stays false, so reaching the
    // end of input is not an error.
    EXPECT_FALSE(lines.next(line));
    EXPECT_FALSE(lines.failed());
    writer.join();
    ::close(ends[0]);
}

TEST_F(Script, ReadOnlyBoxesCannotBeTypedInto)
{
    const Results r = run({
        QStringLiteral("click cmd(1)"),
        QStringLiteral("click mnuMesurar"),
        QStringLiteral("set txtDist 3"),
        QStringLiteral("type txtTemps 3"),
        QStringLiteral("get txtDist"),
    });
    EXPECT_EQ(r.get(3, "error").toString(), u"'txtDist' is read-only");
    EXPECT_EQ(r.get(4, "error").toString(), u"'txtTemps' is read-only");
    // The distance box still shows its measuring prompt, unchanged by the refused set.
    EXPECT_EQ(r.get(5, "text").toString(), u"Clica el primer punt");
}

TEST_F(Script, LinesAreCountedBeyondThirtyTwoBits)
{
    out.clear();
    // A line number past the 32-bit range must come back exactly under "line", so runLine takes
    // and prints a 64-bit number.
    runner->runLine(QStringLiteral("frobnicate"), 3'000'000'000LL);
    ASSERT_EQ(out.size(), 1);
    const QJsonObject o = QJsonDocument::fromJson(out[0].toUtf8()).object();
    EXPECT_EQ(o[QStringLiteral("line")].toInteger(), 3'000'000'000LL);
}

// Between two lines the runner delivers what an event loop would: events that
// showing and hiding windows post do not pile up over a long script.
TEST_F(Script, EventsPostedByALineAreDeliveredBeforeTheNext)
{
    // It counts only the User events delivered to it and passes every event on to QObject.
    struct Counter : QObject {
        int delivered = 0;
        bool event(QEvent *e) override
        {
            if (e->type() == QEvent::User)
                ++delivered;
            return QObject::event(e);
        }
    } counter;
    run({QStringLiteral("click cmd(1)")});
    // The event is posted between two runs. The single line after it has to get it delivered
    // exactly once, so the runner delivers posted events after each line.
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    run({QStringLiteral("click cmdSortir")});
    EXPECT_EQ(counter.delivered, 1);
}

TEST(ScriptRunner, GivesTheRegistryItsQuitActionBack)
{
    // A bare registry with no windows, with a counter standing in as its quit action.
    WindowRegistry registry;
    int quits = 0;
    registry.onQuit = [&] { ++quits; };
    {
        ScriptRunner runner(registry, [](const QString &) {});
        // While the runner exists, it takes over quitting: quit() marks the runner ended and does
        // not call onQuit.
        registry.quit();
        EXPECT_TRUE(runner.ended());
        EXPECT_EQ(quits, 0);
    }
    // With the runner gone, the registry's own onQuit is back and runs once.
    registry.quit();
    EXPECT_EQ(quits, 1);
}

} // namespace
} // namespace sinuet

namespace sinuet {
namespace {

TEST_F(Script, StepAdvancesOneTickOnlyWhilePaused)
{
    const Results r = run({
        QStringLiteral("click cmd(1)"),
        QStringLiteral("click cmdComença"),
        QStringLiteral("tick 3"),
        QStringLiteral("click cmdPausa"),
        QStringLiteral("step"),
        QStringLiteral("get txtTemps"),
        QStringLiteral("click cmdPara"),
        QStringLiteral("step"),
        QStringLiteral("get txtTemps"),
        QStringLiteral("step now"),
    });
    // Three ticks reach 0.3 s. One step while paused adds one more 0.1 s tick.
    EXPECT_EQ(r.get(6, "text").toString(), u"0.4s");
    EXPECT_EQ(r.get(9, "text").toString(), u"0.4s"); // stopped: no step
    // step takes no arguments.
    EXPECT_EQ(r.get(10, "error").toString(), u"step takes nothing after it");
}

TEST_F(Script, FrameDrawsTheInBetweenPictureAndLeavesTheTimeAsItWas)
{
    const Results r = run({
        QStringLiteral("click cmd(3)"),
        QStringLiteral("click mnuexemple1"),
        QStringLiteral("click cmdComença"),
        QStringLiteral("tick 10"),
        QStringLiteral("value frmOnes3 Temps"),
        QStringLiteral("frame 0.5"),
        QStringLiteral("ops"),
        QStringLiteral("value frmOnes3 Temps"),
        QStringLiteral("click cmdLenta"),
        QStringLiteral("tick 5"),
        QStringLiteral("ops"),
    });
    ASSERT_EQ(r.lines.size(), 11);
    EXPECT_EQ(r.get(6, "ok").toString(), u"frame");
    // Ten ticks of 0.1 s reach 1.0.
    EXPECT_NEAR(r.get(5, "value").toDouble(), 1.0, 1e-6);
    // frame draws a picture without changing the window's time.
    EXPECT_EQ(r.get(8, "value").toDouble(), r.get(5, "value").toDouble());
    // Half a step on, as the display shows it, and as a tick at that time draws it.
    const QList<QJsonObject> &frame = r.lines[6];
    const QList<QJsonObject> &tick = r.lines[10];
    // More than 100 ops make sure that a real picture is compared. Each op must match in kind, and
    // its coordinates must agree within 0.5 units.
    ASSERT_GT(frame.size(), 100);
    ASSERT_EQ(frame.size(), tick.size());
    double largest = 0;
    for (qsizetype k = 0; k < frame.size(); ++k) {
        ASSERT_EQ(frame[k][QStringLiteral("op")], tick[k][QStringLiteral("op")]) << k;
        for (const char *key : {"x1", "y1", "x2", "y2", "x", "y"}) {
            const QString name = QString::fromUtf8(key);
            if (frame[k].contains(name))
                largest = std::max(largest, std::fabs(frame[k][name].toDouble() - tick[k][name].toDouble()));
        }
    }
    EXPECT_LE(largest, 0.5);
    EXPECT_FALSE(runner->failed());
}

TEST_F(Script, FrameIsRefusedWhereTheDisplayWouldDrawNone)
{
    const Results r = run({
        QStringLiteral("frame 0.5"), // the main menu
        QStringLiteral("click cmd(1)"),
        QStringLiteral("frame 0.5"), // stopped
        QStringLiteral("click cmdComença"),
        QStringLiteral("frame 0.5"), // no tick yet
        QStringLiteral("tick"),
        QStringLiteral("frame 1"),
        QStringLiteral("frame -0.1"),
        QStringLiteral("frame nan"),
        QStringLiteral("frame half"),
        QStringLiteral("frame"),
        QStringLiteral("click actAnimacióFluida"),
        QStringLiteral("frame 0.5"), // smooth animation off
        QStringLiteral("click actAnimacióFluida"),
        QStringLiteral("frame 0"),
        QStringLiteral("value frmOnes1 Temps"),
    });
    ASSERT_EQ(r.lines.size(), 16);
    // frame is refused on the main menu, when the wave is stopped, before the first tick, for
    // fractions outside [0, 1) including exactly 1, for NaN, for a word, for a missing fraction,
    // and with smooth animation turned off.
    for (int line : {1, 3, 5, 7, 8, 9, 10, 11, 13})
        EXPECT_FALSE(r.get(line, "error").toString().isEmpty()) << line;
    EXPECT_EQ(r.get(15, "ok").toString(), u"frame");
    // frame 0 is accepted and leaves Temps at one tick, 0.1 stored as a float.
    EXPECT_EQ(r.get(16, "value").toDouble(), double(0.1f));
}

TEST_F(Script, ProbesFollowTheWaveInTime)
{
    QStringList lines = {
        QStringLiteral("click cmd(3)"),
        QStringLiteral("click mnuexemple1"),
        QStringLiteral("probe 4000"),
        QStringLiteral("click cmdComença"),
        QStringLiteral("tick 40"),
        QStringLiteral("probes"),
        QStringLiteral("value frmOnes3 NComponents"),
    };
    for (int i = 0; i < 6; ++i)
        for (const char *name : {"A", "Omega", "K", "Fi"})
            lines << QStringLiteral("value frmOnes3 %1(%2)").arg(QString::fromUtf8(name)).arg(i);
    const Results r = run(lines);
    ASSERT_FALSE(runner->failed());
    const QJsonArray probes = r.get(6, "probes").toArray();
    ASSERT_EQ(probes.size(), 1);
    EXPECT_EQ(probes[0][QStringLiteral("x")].toDouble(), 4000);
    const QJsonArray samples = probes[0][QStringLiteral("samples")].toArray();
    ASSERT_EQ(samples.size(), 40);
    const int n = r.get(7, "value").toInt();
    ASSERT_GT(n, 1);
    auto component = [&](int i, int k) { return r.get(8 + 4 * i + k, "value").toDouble(); };
    for (const QJsonValue &s : samples) {
        const double t = s[0].toDouble();
        double sum = 0;
        // Only the first n components are summed. This rebuilds the wave at x = 4000 as the sum of
        // A·sin(ωt − K·x + Fi) for comparison with each sample.
        for (int i = 0; i < n; ++i)
            sum += component(i, 0) * std::sin(component(i, 1) * t - component(i, 2) * 4000 + component(i, 3));
        // Upward from the axis, where the sum of the sines is drawn downward.
        EXPECT_NEAR(s[1].toDouble(), -sum, 1.0) << t;
    }
    // 40 ticks of 0.1 s end at t = 4.0.
    EXPECT_NEAR(samples[39][0].toDouble(), 4.0, 1e-4);
}

TEST_F(Script, ProbesInModuleFourGiveTheSourcesPeriodInEveryMedium)
{
    const Results r = run({
        QStringLiteral("click cmd(4)"),
        QStringLiteral("value frmOnes4 Amplada"),
        QStringLiteral("value frmOnes4 Omega"),
    });
    const double w = r.get(2, "value").toDouble();
    const double omega = r.get(3, "value").toDouble();
    const Results p = run({
        QStringLiteral("probe %1").arg(w / 6),
        QStringLiteral("probe %1").arg(5 * w / 6),
        QStringLiteral("click cmdComença"),
        QStringLiteral("tick 80"),
        QStringLiteral("probes"),
    });
    ASSERT_FALSE(runner->failed());
    const QJsonArray probes = p.get(5, "probes").toArray();
    ASSERT_EQ(probes.size(), 2);
    for (const QJsonValue &probe : probes) {
        std::vector<Sample> samples;
        for (const QJsonValue &s : probe[QStringLiteral("samples")].toArray())
            samples.push_back({s[0].toDouble(), s[1].toDouble()});
        ASSERT_EQ(samples.size(), 80u);
        // measuredPeriod comes from core/Period.h; it returns an empty optional when it cannot
        // find a period.
        const auto T = measuredPeriod(samples);
        ASSERT_TRUE(T.has_value());
        // The measured period must be within 5% of 2π/ω, the source's period, at each probe.
        EXPECT_NEAR(*T, 2 * M_PI / omega, 0.05 * 2 * M_PI / omega);
        // What the chart shows as T, reported with the readings.
        EXPECT_EQ(probe[QStringLiteral("period")].toDouble(), *T);
    }
}

// Beats of 1.5 and 1.8 Hz repeat every 1 / 0.3 s: that is their T, not the
// carrier's; nothing is reported before the readings repeat.
TEST_F(Script, AProbesPeriodIsTheSignalsOwn)
{
    const Results r = run({
        QStringLiteral("click cmd(3)"),
        QStringLiteral("click mnubatements"),
        QStringLiteral("probe 4000"),
        QStringLiteral("click cmdComença"),
        QStringLiteral("tick 20"),
        QStringLiteral("probes"),
        QStringLiteral("tick 80"),
        QStringLiteral("probes"),
        QStringLiteral("value frmOnes3 Omega(0)"),
        QStringLiteral("value frmOnes3 Omega(1)"),
    });
    ASSERT_FALSE(runner->failed());
    // After 20 ticks (2 s) the readings have not yet covered one beat period of about 3.33 s, so
    // "period" is null.
    EXPECT_TRUE(r.get(6, "probes").toArray()[0][QStringLiteral("period")].isNull());
    const double f0 = r.get(9, "value").toDouble() / (2 * M_PI), f1 = r.get(10, "value").toDouble() / (2 * M_PI);
    ASSERT_NEAR(f0, 1.5, 0.01);
    ASSERT_NEAR(f1, 1.8, 0.01);
    // The 100 ticks in all (10 s) cover the beat. 1 / (1.8 − 1.5) ≈ 3.33 s, which must match
    // within 0.02.
    EXPECT_NEAR(r.get(8, "probes").toArray()[0][QStringLiteral("period")].toDouble(), 1 / (f1 - f0), 0.02);
}

TEST_F(Script, ProbeErrors)
{
    const Results r = run({
        QStringLiteral("probe 100"), // the main menu
        QStringLiteral("click cmd(2)"),
        QStringLiteral("probe 100"), // the string's stations are not probes
        QStringLiteral("show frmOnes1"),
        QStringLiteral("probe nan"),
        QStringLiteral("probe here"),
        QStringLiteral("probe 1"),
        QStringLiteral("probe 2"),
        QStringLiteral("probe 3"),
        QStringLiteral("probe 4"), // a fourth
        QStringLiteral("probes now"),
        QStringLiteral("probe clear"),
        QStringLiteral("probes"),
    });
    // Refused: a probe on the main menu, one on module 2, NaN, a word, a fourth probe while three
    // are set, and probes with an extra word.
    for (int line : {1, 3, 5, 6, 10, 11})
        EXPECT_FALSE(r.get(line, "error").toString().isEmpty()) << line;
    // "probe clear" is accepted like a placement, reports "probe", and leaves the probe list
    // empty.
    for (int line : {7, 8, 9, 12})
        EXPECT_EQ(r.get(line, "ok").toString(), u"probe") << line;
    EXPECT_TRUE(r.get(13, "probes").toArray().isEmpty());
}

} // namespace
} // namespace sinuet
