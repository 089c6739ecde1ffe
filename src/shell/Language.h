#pragma once

#include <QString>
#include <QStringList>

#include <array>

class QMenu;

namespace sinuet::language {

// The languages the program speaks: its own, Catalan, in which every text is
// written, and its translations. Each is named in its own words.
struct Language {
    const char *code;
    const char16_t *name;
};
inline constexpr std::array<Language, 3> all{{{"ca", u"Català"}, {"es", u"Español"}, {"en", u"English"}}};
inline constexpr const char *own = "ca";

bool isKnown(const QString &code);

// The first of the desktop's languages (most wanted first, as "es-ES" or "es")
// that the program speaks; empty when it speaks none of them.
QString fromDesktop(const QStringList &uiLanguages);

// The language to start in: the one asked for on the command line, else the one
// chosen in the main menu and kept, else the desktop's, else Catalan.
QString toStartIn(const QString &asked, const QString &kept, const QStringList &desktop);

// Shows the program in `code` from now on, with the toolkit's own words (its
// dialogs' buttons) in the same language where the system has them. Every open
// window shows its texts again at once. An unknown code changes nothing.
void apply(const QString &code);
// The language now shown.
QString current();

// The user's choice of language: shown from now on, and kept between runs.
void choose(const QString &code);

// The single choice of the languages, each named in its own words, as items of
// `menu` (mnuIdiomaCA, mnuIdiomaES, mnuIdiomaEN) that choose it; marked with the
// one shown whenever the menu opens.
void fillMenu(QMenu *menu);
// Marks the item of the language shown.
void markMenu(QMenu *menu);

} // namespace sinuet::language
