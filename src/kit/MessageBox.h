#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace sinuet {

class Text;

// Every message of the program goes through here. A carriage return in the text is
// a line break. With a sink set (tests, automation), the exact text goes to the sink
// and nothing blocks; otherwise a modal box titled "Sinuet!" with an OK button.
void MsgBox(const QString &text);
// A text in the language now chosen.
void MsgBox(const Text &text);

using MessageSink = std::function<void(const QString &)>;
// An empty sink restores the real box. Returns the previous sink.
MessageSink setMessageSink(MessageSink sink);

// True while a real message box is waiting for the user.
bool messageBoxShowing();

// Asks where to save a file, in the system's dialog (its own words in the program's
// language where the toolkit's translations are installed). With a message sink set nothing
// blocks: the answer comes from the save-name source, or is none, as if cancelled.
QString askSaveFileName(QWidget *parent, const QString &title, const QString &suggested, const QString &filter);
// The same with a choice of file types: `chosen` is the one offered first, and
// becomes the one the user chose (left as it is without a dialog).
QString askSaveFileName(QWidget *parent, const QString &title, const QString &suggested, const QStringList &filters,
                        int &chosen);
using SaveNameSource = std::function<QString(const QString &suggested)>;
SaveNameSource setSaveNameSource(SaveNameSource source);

// Asks for a file to open, in the system's dialog, starting in `folder`. With a
// message sink set nothing blocks: the answer comes from the open-name source,
// or is none, as if cancelled.
QString askOpenFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter);
using OpenNameSource = std::function<QString()>;
OpenNameSource setOpenNameSource(OpenNameSource source);

// Messages go to a sink (tests, automation): nothing may wait for the user.
bool messagesSunk();

// Sets the sink for the life of the object, restoring the previous one after.
class ScopedMessageSink {
public:
    explicit ScopedMessageSink(MessageSink sink) : previous_(setMessageSink(std::move(sink))) {}
    ~ScopedMessageSink() { setMessageSink(std::move(previous_)); }
    ScopedMessageSink(const ScopedMessageSink &) = delete;
    ScopedMessageSink &operator=(const ScopedMessageSink &) = delete;

private:
    MessageSink previous_;
};

} // namespace sinuet
