/*
 * Runs a line-based automation script against the program's windows and writes one compact JSON
 * object per answer. ScriptLines reads the descriptor in chunks, decodes it and cuts it into lines
 * of bounded length. runScript hands each line to ScriptRunner::runLine, which splits off the
 * command word, finds it in the commands table, checks what the command takes and calls its
 * member, mostly through the actions namespace. Failed lines are reported with their number and
 * set a flag. runScript turns the run's end into a status: 3 lost output, 2 unreadable script or
 * refused lesson, 1 a failed line, else 0.
 */
#include "ScriptRunner.h"

#include "ControlActions.h"
#include "core/Text.h"
#include "kit/Form.h"
#include "kit/MessageBox.h"
#include "kit/Timer.h"
#include "render/PictureWidget.h"
#include "shell/ImageFile.h"
#include "shell/Lessons.h"
#include "shell/Probes.h"
#include "shell/Settings.h"
#include "shell/WindowRegistry.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace sinuet {
namespace {

// Turns one recorded drawing operation into the JSON line that ops prints. Colours go out as
// 64-bit integers, and clipped appears only when it is set.
QJsonObject opJson(const DrawOp &op)
{
    QJsonObject o;
    switch (op.kind) {
    case DrawOp::Kind::Cls: o[QStringLiteral("op")] = QStringLiteral("cls"); break;
    case DrawOp::Kind::Line:
        o[QStringLiteral("op")] = QStringLiteral("line");
        o[QStringLiteral("x1")] = op.x1;
        o[QStringLiteral("y1")] = op.y1;
        o[QStringLiteral("x2")] = op.x2;
        o[QStringLiteral("y2")] = op.y2;
        o[QStringLiteral("color")] = qint64(op.colour);
        break;
    case DrawOp::Kind::Circle:
        o[QStringLiteral("op")] = QStringLiteral("circle");
        o[QStringLiteral("x")] = op.x1;
        o[QStringLiteral("y")] = op.y1;
        o[QStringLiteral("r")] = op.r;
        o[QStringLiteral("color")] = qint64(op.colour);
        o[QStringLiteral("fill")] = qint64(op.fill);
        break;
    case DrawOp::Kind::PSet:
        o[QStringLiteral("op")] = QStringLiteral("pset");
        o[QStringLiteral("x")] = op.x1;
        o[QStringLiteral("y")] = op.y1;
        o[QStringLiteral("color")] = qint64(op.colour);
        break;
    }
    if (op.clipped)
        o[QStringLiteral("clipped")] = true;
    return o;
}

// JSON has no NaN or infinity: such a coordinate is written as null.
QJsonValue jsonNumber(const QVariant &v)
{
    // A string value passes through as text; any other value is read as a double.
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    const double d = v.toDouble();
    return std::isfinite(d) ? QJsonValue(d) : QJsonValue();
}

} // namespace

// Takes over the registry's quit hook for the runner's lifetime and keeps the previous hook for
// the destructor. A quit marks the run ended, so that runLine returns false after the current
// line, and sets every timer's interval to 0.
ScriptRunner::ScriptRunner(WindowRegistry &registry, Output output)
    : registry_(registry), output_(std::move(output)), previousQuit_(registry.onQuit)
{
    registry_.onQuit = [this] {
        ended_ = true;
        for (Timer *t : Timer::all())
            t->setInterval(0);
    };
}

// Puts back the quit hook that was in place before the runner was made.
ScriptRunner::~ScriptRunner()
{
    registry_.onQuit = std::move(previousQuit_);
}

// Expands only backslash-t, backslash-r, backslash-n and a doubled backslash. Any other backslash,
// and one at the very end, is kept literally, so a\q stays a\q.
QString ScriptRunner::unescape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (next == u't' || next == u'r' || next == u'n' || next == u'\\') {
                out += next == u't' ? QChar(u'\t')
                    : next == u'r'  ? QChar(u'\r')
                    : next == u'n'  ? QChar(u'\n')
                                    : QChar(u'\\');
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

void ScriptRunner::emitJson(const QJsonObject &object)
{
    // Compact JSON holds no line breaks, so each answer fills exactly one output line.
    output_(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

QString ScriptRunner::excerpt(const QString &text)
{
    // Trims echoed input to 60 characters plus an ellipsis, so that a long line or name cannot
    // flood an error. A 61-character text shows its first 60 and then the ellipsis.
    constexpr qsizetype shown = 60;
    return text.size() <= shown ? text : text.left(shown) + QStringLiteral("…");
}

bool ScriptRunner::runLine(const QString &rawLine, qint64 number)
{
    // Once a quit has happened, no further line runs; returning false stops the caller's loop.
    if (ended_)
        return false;
    QString line = rawLine;
    // One trailing carriage return is dropped, so CRLF scripts read the same as LF ones.
    if (line.endsWith(u'\r'))
        line.chop(1);
    // The length is checked after that drop. An overlong line is an error with an excerpt, but
    // true is returned, so the run goes on with the next line.
    if (line.size() > maxLineLength) {
        failed_ = true;
        emitJson(
            QJsonObject{{QStringLiteral("error"),
                         QStringLiteral("the line is longer than %1 characters: ").arg(maxLineLength) + excerpt(line)},
                        {QStringLiteral("line"), number}});
        return true;
    }
    // The command is the first word; what follows starts after the blanks after it.
    qsizetype start = 0;
    while (start < line.size() && line[start].isSpace())
        ++start;
    // Blank lines, and lines whose first non-blank character is #, are comments and produce no
    // output.
    if (start == line.size() || line[start] == u'#')
        return true;
    qsizetype end = start;
    while (end < line.size() && !line[end].isSpace())
        ++end;
    const QString command = line.mid(start, end - start);
    qsizetype restStart = end;
    while (restStart < line.size() && line[restStart].isSpace())
        ++restStart;
    const QString rest = line.mid(restStart);

    // Messages raised while the command runs go to the output as message objects through this
    // sink, held for this line only.
    ScopedMessageSink sink([this](const QString &text) { emitJson(QJsonObject{{QStringLiteral("message"), text}}); });
    QString error;
    // A standard exception thrown from a handler becomes an error for this line instead of ending
    // the run.
    try {
        error = execute(command, rest);
    } catch (const std::exception &e) {
        error = QStringLiteral("a handler failed: ") + QString::fromUtf8(e.what());
    }
    if (!error.isEmpty()) {
        failed_ = true;
        emitJson(QJsonObject{{QStringLiteral("error"), error}, {QStringLiteral("line"), number}});
    }
    // What an event loop would deliver between two user actions: deferred deletes
    // (a closed about box), and the events that showing, hiding and changing
    // widgets post. Left waiting, they would pile up line after line.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A quit during this line is reported once, after the line's own answer.
    if (ended_)
        emitJson(QJsonObject{{QStringLiteral("ended"), true}});
    return !ended_;
}

// The script language at a glance: each command, what it takes after it, the
// member that carries it out, and whether it answers {"ok": command} when done
// (the others answer with what they report). What a command takes is checked
// before it runs.
const std::array<ScriptRunner::Command, 19> ScriptRunner::commands{{
    {u"show", Takes::Text, &ScriptRunner::show, true},
    {u"active", Takes::Anything, &ScriptRunner::reportActive, false},
    {u"tick", Takes::Text, &ScriptRunner::tick, true},
    {u"frame", Takes::Window, &ScriptRunner::frame, true},
    {u"probe", Takes::Window, &ScriptRunner::probe, true},
    {u"probes", Takes::Window, &ScriptRunner::reportProbes, false},
    {u"step", Takes::Nothing, &ScriptRunner::step, true},
    {u"value", Takes::Text, &ScriptRunner::value, false},
    {u"ops", Takes::Picture, &ScriptRunner::ops, false},
    {u"save", Takes::Window, &ScriptRunner::save, true},
    {u"mouse", Takes::Window, &ScriptRunner::mouse, true},
    {u"click", Takes::Control, &ScriptRunner::click, true},
    {u"get", Takes::Control, &ScriptRunner::get, false},
    {u"set", Takes::ControlAndText, &ScriptRunner::set, true},
    {u"type", Takes::ControlAndText, &ScriptRunner::type, true},
    {u"key", Takes::ControlAndText, &ScriptRunner::key, true},
    {u"select", Takes::ControlAndText, &ScriptRunner::selectOrScroll, true},
    {u"scroll", Takes::ControlAndText, &ScriptRunner::selectOrScroll, true},
    {u"lesson", Takes::Text, &ScriptRunner::lesson, true},
}};

// Looks the command up by its exact, case-sensitive name, fills a Call with the active window and
// the arguments, and checks them as the table's Takes value says before running the member.
QString ScriptRunner::execute(const QString &command, const QString &rest)
{
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [&](const Command &c) { return command == QStringView(c.name); });
    if (found == commands.end())
        return QStringLiteral("unknown command '") + excerpt(command) + QStringLiteral("'");

    Call call;
    call.command = command;
    call.active = registry_.active();
    // args is the whole rest of the line, trimmed. name and text split the untrimmed rest at its
    // first blank, for the commands that take a control.
    call.args = rest.trimmed();
    // NAME, then TEXT: the rest of the line after one blank, literal.
    qsizetype gap = 0;
    while (gap < rest.size() && !rest[gap].isSpace())
        ++gap;
    const QString name = rest.left(gap);
    // Only one blank is dropped after the name. In "set ed  two", with two blanks, the text keeps
    // a leading blank and is " two".
    call.text = gap < rest.size() ? unescape(rest.mid(gap + 1)) : QString();

    switch (found->takes) {
    case Takes::Anything:
    case Takes::Text: break;
    case Takes::Nothing:
        if (!call.args.isEmpty())
            return command + QStringLiteral(" takes nothing after it");
        break;
    // Window and Picture commands both need a shown window and both look up a picture in it. Only
    // Picture commands refuse a window that has none.
    case Takes::Window:
    case Takes::Picture:
        if (!call.active)
            return QStringLiteral("no window is shown");
        call.picture = call.active->findChild<PictureWidget *>();
        if (found->takes == Takes::Picture && !call.picture)
            return QStringLiteral("the active window has no picture");
        break;
    case Takes::Control:
    case Takes::ControlAndText:
        if (name.isEmpty())
            return command + QStringLiteral(" needs the name of a control");
        if (!call.active)
            return QStringLiteral("no window is shown");
        call.control = actions::find(call.active, name);
        if (!call.control)
            return QStringLiteral("no control '") + excerpt(name) + QStringLiteral("' in ") + call.active->objectName();
        // A command that takes a control alone refuses trailing text, for example "click cmdOk
        // now".
        if (found->takes == Takes::Control && !call.text.trimmed().isEmpty())
            return command + QStringLiteral(" takes a control name alone, not '") + excerpt(call.text) + u'\'';
        break;
    }
    // The member is called through its pointer in the table. ok is printed only on success, only
    // for commands marked to answer it, and after whatever the member itself printed.
    const QString error = (this->*found->run)(call);
    if (error.isEmpty() && found->answersOk)
        emitJson(QJsonObject{{QStringLiteral("ok"), command}});
    return error;
}

QString ScriptRunner::show(const Call &call)
{
    // The window's name is the whole trimmed rest. A name the registry does not offer is refused
    // before show is called.
    if (!registry_.isAvailable(call.args))
        return QStringLiteral("no window '") + excerpt(call.args) + QStringLiteral("'");
    registry_.show(call.args);
    return {};
}

QString ScriptRunner::reportActive(const Call &call)
{
    emitJson(
        QJsonObject{{QStringLiteral("active"), call.active ? QJsonValue(call.active->objectName()) : QJsonValue()}});
    return {};
}

QString ScriptRunner::tick(const Call &call)
{
    bool ok = true;
    // An empty argument means one tick. The count must be from 0 to maxTicks, and the loop stops
    // early when a tick ends the run.
    const qint64 n = call.args.isEmpty() ? 1 : call.args.toLongLong(&ok);
    if (!ok || n < 0 || n > maxTicks)
        return QStringLiteral("tick needs a count from 0 to %1").arg(maxTicks);
    for (int k = 0; k < n && !ended_; ++k)
        Timer::tickAll();
    return {};
}

QString ScriptRunner::frame(const Call &call)
{
    bool ok = false;
    const double fraction = call.args.toDouble(&ok);
    // The negated range test also refuses NaN, which fails every comparison. The value 1 itself is
    // excluded.
    if (!ok || !(fraction >= 0.0 && fraction < 1.0))
        return QStringLiteral("frame needs a fraction F, 0 <= F < 1");
    // drawInBetween is an optional callback of the window. When it is unset the window has no
    // in-between frames; when it returns false, none can be drawn now.
    if (!call.active->drawInBetween)
        return QStringLiteral("the active window draws no in-between frames");
    if (!call.active->drawInBetween(fraction))
        return QStringLiteral("no in-between frame now: the wave has not run a tick since it started, or smooth "
                              "animation is off");
    return {};
}

QString ScriptRunner::probe(const Call &call)
{
    auto *probes = call.active->findChild<ProbeSet *>();
    if (!probes)
        return QStringLiteral("the active window takes no probes");
    // The word clear is checked before any number is parsed; any other argument must be a finite
    // number.
    if (call.args == u"clear") {
        probes->clear();
        return {};
    }
    bool ok = false;
    const double x = call.args.toDouble(&ok);
    if (!ok || !std::isfinite(x))
        return QStringLiteral("probe needs a number, the picture's x, or clear");
    // A refused add is reported as the limit of ProbeSet::maxProbes.
    if (!probes->add(x))
        return QStringLiteral("a picture takes at most %1 probes").arg(ProbeSet::maxProbes);
    return {};
}

QString ScriptRunner::reportProbes(const Call &call)
{
    // The table lets probes take anything, so the check that nothing follows is made here.
    if (!call.args.isEmpty())
        return QStringLiteral("probes takes nothing after it");
    auto *probes = call.active->findChild<ProbeSet *>();
    if (!probes)
        return QStringLiteral("the active window takes no probes");
    QJsonArray list;
    for (std::size_t i = 0; i < probes->probes().size(); ++i) {
        const ProbeSet::Probe &p = probes->probes()[i];
        QJsonArray samples;
        // Only readings with tick set become samples. Each is a [t, y] pair, with a non-finite y
        // written as null, and the period is null when the probe set gives none.
        for (const ProbeSet::Reading &r : p.readings)
            if (r.tick)
                samples.append(
                    QJsonArray{r.sample.t, std::isfinite(r.sample.y) ? QJsonValue(r.sample.y) : QJsonValue()});
        const std::optional<double> period = probes->period(i);
        list.append(QJsonObject{{QStringLiteral("x"), p.x},
                                {QStringLiteral("samples"), samples},
                                {QStringLiteral("period"), period ? QJsonValue(*period) : QJsonValue()}});
    }
    emitJson(QJsonObject{{QStringLiteral("probes"), list}});
    return {};
}

QString ScriptRunner::step(const Call &call)
{
    if (!call.active)
        return QStringLiteral("no window is shown");
    // Needs a window with an onKey handler. It then sends a Right key press, with no release, to
    // the window itself rather than to a focused control.
    if (!call.active->onKey)
        return QStringLiteral("the active window has no steps");
    // The right arrow as it reaches the window when no control takes it.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(call.active, &key);
    return {};
}

QString ScriptRunner::value(const Call &call)
{
    // Takes exactly two words: the name of a loaded window and a value name. The window need not
    // be the active one.
    const QStringList parts = call.args.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return QStringLiteral("value needs a window and a name");
    Form *window = registry_.loaded(parts[0]);
    if (!window)
        return QStringLiteral("window '") + excerpt(parts[0]) + QStringLiteral("' is not loaded");
    const QVariant v = window->windowValue(parts[1]);
    // An invalid variant means the window has no value by that name.
    if (!v.isValid())
        return QStringLiteral("no value '") + excerpt(parts[1]) + QStringLiteral("' in ") + parts[0];
    emitJson(QJsonObject{{QStringLiteral("window"), parts[0]},
                         {QStringLiteral("name"), parts[1]},
                         {QStringLiteral("value"), jsonNumber(v)}});
    return {};
}

QString ScriptRunner::ops(const Call &call)
{
    PictureWidget *picture = call.picture;
    // Another picture of the window by name: the probes' chart, picSonda.
    if (!call.args.isEmpty()) {
        // With no argument, the picture found for the call is used. Either way, one JSON line is
        // printed per recorded operation, with no ok after them.
        picture = call.active->findChild<PictureWidget *>(call.args);
        if (!picture)
            return QStringLiteral("no picture '") + excerpt(call.args) + QStringLiteral("' in ")
                + call.active->objectName();
    }
    for (const DrawOp &op : picture->canvas().ops())
        emitJson(opJson(op));
    return {};
}

QString ScriptRunner::save(const Call &call)
{
    if (call.args.isEmpty())
        return QStringLiteral("save needs a path");
    // A path holding a NUL character is refused before anything is written.
    if (call.args.contains(QChar(0)))
        return QStringLiteral("a path cannot hold a NUL character");
    // Written whole or not at all, as the windows save their pictures.
    const QImage shot = PictureWidget::grabWindow(call.active);
    // writeImageFile reports a failure as a non-empty reason, which is quoted after the excerpted
    // path.
    if (const QString why = writeImageFile(shot, call.args); !why.isEmpty())
        return QStringLiteral("cannot write '") + excerpt(call.args) + QStringLiteral("': ") + why;
    return {};
}

// Opens a lesson before the first script line is read, with its messages sent to the output as
// runLine sends them. The result is empty on success.
QString ScriptRunner::openLesson(const QString &path)
{
    ScopedMessageSink sink([this](const QString &text) { emitJson(QJsonObject{{QStringLiteral("message"), text}}); });
    const lessons::Opened opened = lessons::open(registry_, path);
    return opened.window ? QString() : opened.error.shown();
}

QString ScriptRunner::lesson(const Call &call)
{
    // The first blank splits the verb from the path, so a path may hold blanks: "lesson open my
    // file.sinuet" opens "my file.sinuet".
    const qsizetype blank = call.args.indexOf(u' ');
    const QString verb = call.args.left(blank);
    const QString path = blank < 0 ? QString() : call.args.mid(blank + 1).trimmed();
    if ((verb != u"save" && verb != u"open") || path.isEmpty())
        return QStringLiteral("lesson needs save FILE or open FILE");
    if (path.contains(QChar(0)))
        return QStringLiteral("a path cannot hold a NUL character");
    if (verb == u"open") {
        // A refused file leaves the active window as it was.
        const lessons::Opened opened = lessons::open(registry_, path);
        // No sink is set up here, because runLine already holds one for the whole line.
        return opened.window ? QString() : opened.error.shown();
    }
    // Saving writes what the active window's keepLesson callback returns. A window without that
    // callback keeps no lesson.
    if (!call.active || !call.active->keepLesson)
        return QStringLiteral("the active window keeps no lesson");
    if (const QString why = lessons::save(call.active->keepLesson(), path); !why.isEmpty())
        return QStringLiteral("cannot write '") + excerpt(path) + QStringLiteral("': ") + why;
    return {};
}

QString ScriptRunner::mouse(const Call &call)
{
    // Takes exactly three words: the kind, then x and y. With any other count both ok flags stay
    // false, so the first error is the one reported.
    const QStringList parts = call.args.split(u' ', Qt::SkipEmptyParts);
    bool okx = false;
    bool oky = false;
    const double x = parts.size() == 3 ? parts[1].toDouble(&okx) : 0;
    const double y = parts.size() == 3 ? parts[2].toDouble(&oky) : 0;
    if (!okx || !oky)
        return QStringLiteral("mouse needs down, move or up and two numbers");
    // The kind is checked after the numbers, so "mouse drag 1 2" gets the second error.
    if (parts[0] != u"down" && parts[0] != u"up" && parts[0] != u"move")
        return QStringLiteral("mouse needs down, move or up");
    const actions::Mouse kind = parts[0] == u"down" ? actions::Mouse::Down
        : parts[0] == u"up"                         ? actions::Mouse::Up
                                                    : actions::Mouse::Move;
    // call.picture may be null here, since Window commands do not require a picture;
    // actions::mouse reports that case.
    return actions::mouse(call.picture, kind, x, y);
}

QString ScriptRunner::click(const Call &call)
{
    return actions::click(call.control);
}

QString ScriptRunner::get(const Call &call)
{
    emitJson(actions::describe(call.control));
    return {};
}

QString ScriptRunner::set(const Call &call)
{
    return actions::setText(call.control, call.text);
}

QString ScriptRunner::type(const Call &call)
{
    // typeText sends events character by character, so its length is capped at maxTypedLength; set
    // has no such cap.
    if (call.text.size() > maxTypedLength)
        return QStringLiteral("type takes at most %1 characters; set writes a longer text at once").arg(maxTypedLength);
    return actions::typeText(call.control, call.text);
}

QString ScriptRunner::key(const Call &call)
{
    // Blanks around the key name are dropped, so "key ed  Enter" works.
    return actions::pressKey(call.control, call.text.trimmed());
}

QString ScriptRunner::selectOrScroll(const Call &call)
{
    bool ok = false;
    // select and scroll share this member and differ only by the command word. The number must be
    // whole, so 2.5 is refused.
    const int n = call.text.trimmed().toInt(&ok);
    if (!ok)
        return call.command + QStringLiteral(" needs a whole number");
    return call.command == u"select" ? actions::selectItem(call.control, n) : actions::scrollTo(call.control, n);
}

// Returns lines one at a time and reads from the descriptor only when the decoded chunk is used
// up. A line longer than longest_ keeps its first longest_ characters, and the rest up to the
// newline is skipped. runScript sets longest_ one above maxLineLength, so runLine still sees such
// a line as too long.
bool ScriptLines::next(QString &line)
{
    for (;;) {
        while (at_ < chunk_.size()) {
            const qsizetype newline = chunk_.indexOf(u'\n', at_);
            const qsizetype end = newline < 0 ? chunk_.size() : newline;
            const qsizetype room = longest_ - line_.size();
            if (room > 0)
                line_.append(QStringView(chunk_).mid(at_, std::min(room, end - at_)));
            lineStarted_ = true;
            at_ = end;
            if (newline >= 0) {
                at_ = newline + 1;
                line = std::move(line_);
                line_.clear();
                lineStarted_ = false;
                // A carriage return just before the newline is dropped here as well.
                if (line.endsWith(u'\r'))
                    line.chop(1);
                return true;
            }
        }
        // At end of input, a final line without a newline is returned only when it holds
        // characters; an empty tail ends the stream.
        if (ended_) {
            // The last line, when it has no line break of its own.
            if (!lineStarted_ || line_.isEmpty())
                return false;
            line = std::move(line_);
            line_.clear();
            lineStarted_ = false;
            return true;
        }
        // Reads up to 64 KiB at a time and retries when a signal interrupts the read.
        char bytes[64 * 1024];
        ssize_t n = 0;
        do
            n = ::read(fd_, bytes, sizeof bytes);
        while (n < 0 && errno == EINTR);
        // End of input and a read error both end the stream, but only an error sets failed_.
        if (n <= 0) {
            ended_ = true;
            failed_ = n < 0;
            // An empty view flushes the decoder, so the bytes of an unfinished encoded sequence
            // still produce output.
            chunk_ = decoder_.decode(QByteArrayView()); // what an unfinished sequence left
        } else {
            chunk_ = decoder_.decode(QByteArrayView(bytes, n));
        }
        // The new chunk is cut from its start when the outer loop goes round again.
        at_ = 0;
    }
}

namespace {

// Whether a script can be read from `fd`: a file, a pipe, a socket, a terminal or
// the null device (an empty script). Other devices, /dev/zero say, never end a
// line. The reason in the program's language when not.
QString unreadableKind(int fd)
{
    struct stat info{};
    if (::fstat(fd, &info) != 0)
        return translatable("Script", "el sistema no el deixa llegir").shown();
    if (S_ISDIR(info.st_mode))
        return translatable("Script", "és una carpeta").shown();
    // A character device passes only as the null device, recognised by these device numbers;
    // terminals pass through isatty instead.
    const bool nullDevice = S_ISCHR(info.st_mode) && major(info.st_rdev) == 1 && minor(info.st_rdev) == 3;
    if (S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode) || nullDevice || ::isatty(fd))
        return {};
    return translatable("Script", "no és un fitxer, una canonada ni un terminal").shown();
}

} // namespace

int openScript(const QString &path, QString &why)
{
    // "-" means standard input. It is checked the same way as a file but returned as descriptor 0,
    // without being opened.
    if (path == u"-") {
        if (const QString kind = unreadableKind(0); !kind.isEmpty()) {
            why = translatable("Script", "no es pot llegir el guió de l'entrada estàndard: %1").arg(kind).shown();
            return -1;
        }
        return 0;
    }
    // An empty path, or one holding a NUL character, is refused before the system sees it.
    if (path.isEmpty() || path.contains(QChar(0))) {
        why = translatable("Script", "--script necessita el nom d'un fitxer, o - per a l'entrada estàndard").shown();
        return -1;
    }
    const auto cannot = [&](const QString &reason) {
        why = translatable("Script", "no es pot llegir el guió «%1»: %2").arg(echoed(path)).arg(reason).shown();
        return -1;
    };
    // Opened read-only and close-on-exec. errno picks the reason shown, with ENOENT and ENOTDIR
    // sharing one, and any errno not listed gets the general reason.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        switch (errno) {
        case ENOENT:
        case ENOTDIR: return cannot(translatable("Script", "no existeix").shown());
        case EACCES:
        case EPERM: return cannot(translatable("Script", "no hi ha permís per llegir-lo").shown());
        case EISDIR: return cannot(translatable("Script", "és una carpeta").shown());
        case ENAMETOOLONG: return cannot(translatable("Script", "el nom és massa llarg").shown());
        case ENXIO: return cannot(translatable("Script", "és un sòcol, que no s'obre com un fitxer").shown());
        default: return cannot(translatable("Script", "el sistema no el deixa llegir").shown());
        }
    }
    // The kind is checked on the opened descriptor itself, and a refused descriptor is closed
    // before returning.
    if (const QString kind = unreadableKind(fd); !kind.isEmpty()) {
        ::close(fd);
        return cannot(kind);
    }
    return fd;
}

int runScript(WindowRegistry &registry, int fd, const QString &lesson)
{
    // Timers are put on a manual clock, which the tick command advances through Timer::tickAll.
    Timer::setManualClock(true);
    // A script neither reads the user's choices nor changes them.
    Settings::setKeptBetweenRuns(false);
    bool outputLost = false;
    // Each answer is written as a UTF-8 line and flushed. The first short write or failed flush
    // marks the output lost; later answers are dropped and the loop stops.
    ScriptRunner runner(registry, [&outputLost](const QString &line) {
        if (outputLost)
            return;
        const QByteArray bytes = line.toUtf8() + '\n';
        if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) != std::size_t(bytes.size())
            || std::fflush(stdout) != 0)
            outputLost = true;
    });
    // A lesson from the command line opens before the first line. If it is refused, the run ends
    // with status 2 and no line runs.
    if (!lesson.isEmpty()) {
        if (const QString why = runner.openLesson(lesson); !why.isEmpty()) {
            std::fprintf(stderr, "sinuet: %s\n", qPrintable(why));
            return 2;
        }
    }
    // One character beyond the longest line, so that the runner knows it is longer.
    ScriptLines lines(fd, ScriptRunner::maxLineLength + 1);
    qint64 number = 0;
    QString line;
    // Line numbers count every line read, comments and blanks included, starting at 1.
    while (!outputLost && lines.next(line)) {
        ++number;
        if (!runner.runLine(line, number))
            break;
    }
    // Lost output is checked first, so it outranks a read failure and a failed line.
    if (outputLost) {
        std::fprintf(
            stderr, "sinuet: %s\n",
            qPrintable(translatable("Script", "els resultats no s'han pogut escriure a la sortida estàndard").shown()));
        return 3;
    }
    if (lines.failed()) {
        std::fprintf(stderr, "sinuet: %s\n",
                     qPrintable(translatable("Script", "el guió no s'ha pogut llegir fins al final").shown()));
        return 2;
    }
    // 1 when any line failed, else 0. A run ended by a quit is not a failure.
    return runner.failed() ? 1 : 0;
}

} // namespace sinuet
