/*
 * Keeps a map from each window's name to an entry holding its factory, a guarded pointer to the
 * window loaded, a creation count and a stamp of its last show. show() builds the window through
 * its factory only when none is loaded, runs Form_Load, then stamps and raises it; active() picks
 * the visible window with the highest stamp. create() and adopt() split showAfresh so a caller can
 * hold a new window before it replaces the loaded one. Because the pointer is a QPointer, a window
 * deleted on close leaves an empty entry that the next show() fills again.
 */
#include "WindowRegistry.h"

#include "kit/Form.h"
#include "kit/Timer.h"

#include <QCoreApplication>

namespace sinuet {

const QString WindowRegistry::principal = QStringLiteral("frmOnesPrincipal");
const QString WindowRegistry::about = QStringLiteral("frmAbout");

QString WindowRegistry::moduleName(int module)
{
    return QStringLiteral("frmOnes") + QString::number(module);
}

WindowRegistry::WindowRegistry()
{
    // onQuit is a public member, so a caller may replace this; quit() runs whatever it holds, and
    // nothing when it is empty.
    onQuit = [this] {
        // Nothing may tick or draw after this point.
        for (Timer *t : Timer::all())
            t->setInterval(0);
        for (auto &[name, entry] : entries_)
            if (entry.window)
                entry.window->hide();
        QCoreApplication::exit(0);
    };
}

WindowRegistry::~WindowRegistry()
{
    // A window already deleted reads as null through its QPointer, and deleting null does nothing.
    for (auto &[name, entry] : entries_)
        delete entry.window.data();
}

void WindowRegistry::add(const QString &name, Factory factory)
{
    // Adding a name again replaces only its factory; the loaded window and its counts stay.
    entries_[name].factory = std::move(factory);
}

bool WindowRegistry::isAvailable(const QString &name) const
{
    const auto it = entries_.find(name);
    return it != entries_.end() && it->second.factory;
}

QStringList WindowRegistry::names() const
{
    QStringList out;
    for (const auto &[name, entry] : entries_)
        if (entry.factory)
            out << name;
    return out;
}

QStringList WindowRegistry::moduleNames() const
{
    QStringList out;
    for (int m = 1; m <= 4; ++m)
        if (isAvailable(moduleName(m)))
            out << moduleName(m);
    return out;
}

Form *WindowRegistry::show(const QString &name)
{
    const auto it = entries_.find(name);
    if (it == entries_.end() || !it->second.factory)
        return nullptr;
    Entry &entry = it->second;
    if (!entry.window) {
        entry.window = entry.factory(*this);
        ++entry.loads;
        entry.window->Form_Load();
    }
    // Each show, not just the first, takes the next stamp, so a window shown again becomes the
    // active one.
    entry.shownAt = ++showCounter_;
    entry.window->show();
    entry.window->raise();
    entry.window->activateWindow();
    return entry.window;
}

Form *WindowRegistry::showAfresh(const QString &name)
{
    Form *window = create(name);
    return window ? adopt(name, window) : nullptr;
}

Form *WindowRegistry::create(const QString &name)
{
    const auto it = entries_.find(name);
    if (it == entries_.end() || !it->second.factory)
        return nullptr;
    // The entry is left untouched here: neither the loaded window nor loads changes until adopt().
    Form *window = it->second.factory(*this);
    window->Form_Load();
    return window;
}

Form *WindowRegistry::adopt(const QString &name, Form *window)
{
    const auto it = entries_.find(name);
    if (it == entries_.end() || !window)
        return nullptr;
    // Adopting the window already loaded skips this, so it is not deleted. deleteLater waits for
    // the event loop, since the handler running may belong to the old window.
    if (Form *old = it->second.window.data(); old && old != window) {
        for (Timer *t : old->findChildren<Timer *>())
            t->setInterval(0);
        old->hide();
        old->deleteLater();
    }
    it->second.window = window;
    // Counted here because show() below finds a window set and does not create or count again.
    ++it->second.loads;
    return show(name);
}

void WindowRegistry::hide(const QString &name)
{
    if (Form *w = loaded(name))
        w->hide();
}

Form *WindowRegistry::loaded(const QString &name) const
{
    const auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second.window.data();
}

QStringList WindowRegistry::loadedNames() const
{
    QStringList names;
    for (const auto &[name, entry] : entries_)
        if (entry.window)
            names << name;
    return names;
}

int WindowRegistry::loadCount(const QString &name) const
{
    const auto it = entries_.find(name);
    return it == entries_.end() ? 0 : it->second.loads;
}

Form *WindowRegistry::active() const
{
    Form *best = nullptr;
    // Starts below zero so a visible window never stamped (shownAt 0) can still be chosen; on
    // equal stamps the first in name order stays.
    long long bestAt = -1;
    for (const auto &[name, entry] : entries_) {
        if (entry.window && entry.window->isVisible() && entry.shownAt > bestAt) {
            best = entry.window;
            bestAt = entry.shownAt;
        }
    }
    return best;
}

void WindowRegistry::quit()
{
    if (onQuit)
        onQuit();
}

} // namespace sinuet
