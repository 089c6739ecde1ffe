#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace sinuet {

class Form;

// Every window of the program, each created once, on its first show (running its
// Form_Load), then only shown and hidden. A window that deletes itself on close
// (the about box) is created afresh on its next show.
class WindowRegistry {
public:
    using Factory = std::function<Form *(WindowRegistry &)>;

    WindowRegistry();
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry &) = delete;
    WindowRegistry &operator=(const WindowRegistry &) = delete;

    void add(const QString &name, Factory factory);
    bool isAvailable(const QString &name) const;
    // The windows registered, by name; the module windows among them, in order.
    QStringList names() const;
    QStringList moduleNames() const;

    // Loads the window if needed, shows it, brings it to the front. Null for a
    // window that is not available.
    Form *show(const QString &name);
    void hide(const QString &name);
    // Shows the window created afresh, as it first opens (its Form_Load run): the
    // one loaded before, if any, is hidden, its timers stopped, and deleted once
    // the handler at work has returned (it may be that window's own).
    Form *showAfresh(const QString &name);
    // A window of that name created as it first opens, not yet shown nor known
    // here: the caller's, until it is adopted. Null for one not available.
    Form *create(const QString &name);
    // Takes a window made by create() in place of the one loaded (as showAfresh
    // does) and shows it.
    Form *adopt(const QString &name, Form *window);
    Form *loaded(const QString &name) const;
    QStringList loadedNames() const;
    // How many times the window has been created.
    int loadCount(const QString &name) const;

    // The visible window shown last.
    Form *active() const;

    // Ends the program at once, whatever windows are loaded or running.
    void quit();
    std::function<void()> onQuit;

    // The names of the windows, and of the module windows by number (1 to 4).

    static QString moduleName(int module);
    static const QString principal;
    static const QString about;

private:
    struct Entry {
        Factory factory;
        QPointer<Form> window;
        int loads = 0;
        long long shownAt = 0;
    };
    std::map<QString, Entry> entries_;
    long long showCounter_ = 0;
};

} // namespace sinuet
