#pragma once

#include "core/Lesson.h"
#include "core/Text.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QKeyEvent;
class QWidget;

namespace sinuet {

class Form;
class RunControl;
class ToolWindow;
class WindowRegistry;

// Lesson files: a module's set-up saved by a teacher and opened in class (see
// core/Lesson.h for the file itself).
namespace lessons {

// The files' ending, without its dot, and the file dialogs' filter.
QString ending();
QString filter();

// Reads a lesson file. What is not a regular file (a folder, a pipe, a device)
// or is larger than Lesson::largestFile is refused before anything is read; the
// error names the file and says what is wrong and where.
LessonRead readFile(const QString &path);

// Opens a lesson file: its module's window created afresh, the lesson given to
// it, and shown. A file refused changes nothing; the error says why. The file
// joins the recent lessons.
struct Opened {
    Form *window = nullptr;
    Text error;
};
Opened open(WindowRegistry &registry, const QString &path);
// The same, a refusal said in a message box (the menus, a drop, the command line).
Form *openSaying(WindowRegistry &registry, const QString &path);
// Asks for a lesson in the system's dialog and opens it.
void askAndOpen(WindowRegistry &registry, QWidget *parent);

// Writes a lesson file whole or not at all, with the checks of every save (see
// writeTextFile); why not, or empty. The file joins the recent lessons.
QString save(const Lesson &lesson, const QString &path);

// The lessons opened or saved last, most recent first, at most `mostRecent`; a
// file no longer there is left out.
constexpr int mostRecent = 8;
QStringList recent();
void addRecent(const QString &path);

// The folder of the lessons shipped with the program: beside the program in a
// build tree, else under the package's data folder; empty when there is none.
QString samplesFolder();
// Their paths, in the order of their names.
QStringList samples();
// A lesson's title in the language now shown, else its file's name.
QString titleOf(const QString &path);

// A lesson file dropped on any window of the program opens.
void openDropped(WindowRegistry &registry);

} // namespace lessons

// A module window's lessons: its set-up kept in a lesson and given back, saved
// ("Desa la lliçó…", Ctrl+Shift+S) and opened ("Obre una lliçó…", Ctrl+O) from
// the picture's menu and the keyboard, and the note of the lesson it opened
// with, in a small window beside it.
class LessonKeeper {
    SINUET_TEXTS(LessonKeeper)

public:
    LessonKeeper(Form &window, RunControl &run, WindowRegistry &registry);
    ~LessonKeeper();

    // The window's set-up as it stands: every box the user types in, option,
    // list, scroll bar and menu mark, what the window keeps besides, the probes,
    // and the time where the wave is paused or running. Title and note are those
    // of the lesson the window opened with, or as last saved.
    Lesson capture() const;
    // Gives a window as it opened the lesson's set-up, through the handlers the
    // user's clicks and typing go through: the menu marks, then the options, lists
    // and scroll bars, then the boxes' texts (which the options may have written),
    // then what the window keeps besides, the probes, and at last the time, reached
    // by the wave's own ticks unseen. Shows the note.
    void apply(const Lesson &lesson);
    // What in `lesson` this window cannot take: a value of another kind than its
    // control's (or than what the window keeps under that name), with its key.
    Text fault(const Lesson &lesson) const;

    // Asks for the title and note, then where, and saves.
    void saveAs();
    // The note's window: shown, or hidden (the teacher can hide it).
    void showNote(bool shown);
    bool noteShown() const;

    QAction *actDesaLliçó = nullptr;
    QAction *actObreLliçó = nullptr;
    QAction *actNotaLliçó = nullptr; // shows and hides the note; only with one

private:
    bool lessonKey(QKeyEvent *event);
    // What the note's window shows, in the language now shown.
    void fillNote();

    Form &window_;
    RunControl &run_;
    WindowRegistry &registry_;
    QMap<QString, QString> title_;
    QMap<QString, QString> note_;
    QPointer<ToolWindow> noteWindow_;
};

} // namespace sinuet
