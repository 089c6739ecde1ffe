#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <array>
#include <functional>

namespace sinuet {

class Form;
class PictureWidget;
class WindowRegistry;

// Runs the program from a script of commands, one a line, writing one JSON object a
// line for each result. No real time passes: only `tick` advances timers.
class ScriptRunner {
public:
    using Output = std::function<void(const QString &line)>;

    // Takes over the registry's quit action while it lives, and gives it back.
    ScriptRunner(WindowRegistry &registry, Output output);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner &) = delete;
    ScriptRunner &operator=(const ScriptRunner &) = delete;

    // Limits on the work one line may ask for; beyond them it is an error.
    static constexpr qint64 maxTicks = 100'000;        // timer intervals a `tick` may pass
    static constexpr qsizetype maxTypedLength = 1'000; // characters `type` types key by key
    static constexpr qsizetype maxLineLength = 1'000'000;

    // Runs one line (numbered from 1). Returns false when the program has ended.
    bool runLine(const QString &line, qint64 number);
    bool failed() const { return failed_; }
    // Opens a lesson before the first line, its messages answered as a line's;
    // why it was refused, or empty.
    QString openLesson(const QString &path);
    bool ended() const { return ended_; }

    // Unescapes \t, \r, \n and \\ in a literal text.
    static QString unescape(const QString &text);

private:
    // What a command takes after its name.
    enum class Takes {
        Anything,       // whatever follows is ignored
        Nothing,        // nothing may follow
        Text,           // the rest of the line, read by the command
        Window,         // a window must be shown
        Picture,        // the active window must have a picture
        Control,        // the name of a control of the active window, alone
        ControlAndText, // a control's name, then a literal text
    };
    // One command line, its arguments checked.
    struct Call {
        QString command;
        QString args; // the rest of the line, trimmed
        QString text; // after the control's name and one blank, unescaped
        Form *active = nullptr;
        PictureWidget *picture = nullptr;
        QObject *control = nullptr;
    };
    struct Command {
        const char16_t *name;
        Takes takes;
        QString (ScriptRunner::*run)(const Call &);
        bool answersOk;
    };
    static const std::array<Command, 19> commands;

    QString execute(const QString &command, const QString &rest);
    QString show(const Call &call);
    QString reportActive(const Call &call);
    QString tick(const Call &call);
    QString frame(const Call &call);
    QString probe(const Call &call);
    QString reportProbes(const Call &call);
    QString step(const Call &call);
    QString value(const Call &call);
    QString ops(const Call &call);
    QString save(const Call &call);
    QString mouse(const Call &call);
    QString click(const Call &call);
    QString get(const Call &call);
    QString set(const Call &call);
    QString type(const Call &call);
    QString key(const Call &call);
    QString selectOrScroll(const Call &call);
    QString lesson(const Call &call);
    // At most the first few characters of a bad text, for an error line.
    static QString excerpt(const QString &text);
    void emitJson(const QJsonObject &object);

    WindowRegistry &registry_;
    Output output_;
    std::function<void()> previousQuit_;
    bool failed_ = false;
    bool ended_ = false;
};

// A script's lines read from a descriptor as they come (a pipe's answer after
// answer), each kept to at most `longest` characters: what a line holds beyond is
// read and let go, so that input without line breaks takes bounded memory.
class ScriptLines {
public:
    ScriptLines(int fd, qsizetype longest) : fd_(fd), longest_(longest) {}
    // The next line without its line break; false at the end of the input or when
    // it cannot be read (failed() tells).
    bool next(QString &line);
    bool failed() const { return failed_; }

private:
    int fd_;
    qsizetype longest_;
    QStringDecoder decoder_{QStringDecoder::Utf8};
    QString chunk_;
    qsizetype at_ = 0;
    QString line_;
    bool lineStarted_ = false;
    bool ended_ = false;
    bool failed_ = false;
};

// Opens the script to run: a path, or - for standard input. Returns its
// descriptor, or -1 with the reason in the program's language in `why`.
int openScript(const QString &path, QString &why);

// The whole automation mode: runs the script read from `fd` and returns the exit
// status.
// With `lesson`, the script starts with that lesson open (the messages its
// opening shows answered as the script's are); one refused ends the run with
// status 2, its reason on standard error, before any line is read.
int runScript(WindowRegistry &registry, int fd, const QString &lesson = QString());

} // namespace sinuet
