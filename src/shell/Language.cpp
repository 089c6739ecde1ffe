#include "Language.h"

#include "Settings.h"
#include "core/Text.h"
#include "kit/MenuItem.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace sinuet::language {
namespace {

QString shown = QString::fromLatin1(own);

QTranslator &programTranslator()
{
    static QTranslator t;
    return t;
}

QTranslator &toolkitTranslator()
{
    static QTranslator t;
    return t;
}

} // namespace

bool isKnown(const QString &code)
{
    for (const Language &l : all)
        if (code == QLatin1String(l.code))
            return true;
    return false;
}

QString fromDesktop(const QStringList &uiLanguages)
{
    for (const QString &wanted : uiLanguages) {
        // "ca-ES-valencia", "es_AR", "en" all name their language first.
        const QString code = wanted.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (isKnown(code))
            return code;
    }
    return {};
}

QString toStartIn(const QString &asked, const QString &kept, const QStringList &desktop)
{
    if (isKnown(asked))
        return asked;
    if (isKnown(kept))
        return kept;
    const QString fromSystem = fromDesktop(desktop);
    return fromSystem.isEmpty() ? QString::fromLatin1(own) : fromSystem;
}

void apply(const QString &code)
{
    if (!isKnown(code) || !QCoreApplication::instance())
        return;
    QCoreApplication::removeTranslator(&programTranslator());
    QCoreApplication::removeTranslator(&toolkitTranslator());
    // The program's texts are written in Catalan: only the others need a
    // translation, compiled into the program.
    if (code != QLatin1String(own) && programTranslator().load(QStringLiteral(":/i18n/sinuet_") + code))
        QCoreApplication::installTranslator(&programTranslator());
    // The toolkit's are written in English. A missing file leaves them so.
    if (code != u"en"
        && toolkitTranslator().load(QStringLiteral("qtbase_") + code,
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkitTranslator());
    shown = code;
    // Each window shows its texts again on the change's event: now, not at the
    // next turn of the event loop, so that the change is whole when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QString current()
{
    return shown;
}

void choose(const QString &code)
{
    if (!isKnown(code))
        return;
    Settings::instance().setLanguage(code);
    apply(code);
}

void fillMenu(QMenu *menu)
{
    auto *group = new QActionGroup(menu);
    for (const Language &l : all) {
        const QString code = QString::fromLatin1(l.code);
        group->addAction(addMenuItem(
            menu, QStringLiteral("mnuIdioma") + code.toUpper(), Text::verbatim(QString::fromUtf16(l.name)),
            [code] { choose(code); }, true));
    }
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { markMenu(menu); });
    markMenu(menu);
}

void markMenu(QMenu *menu)
{
    for (QAction *item : menu->actions())
        if (item->objectName().startsWith(QStringLiteral("mnuIdioma")))
            item->setChecked(item->objectName() == QStringLiteral("mnuIdioma") + current().toUpper());
}

} // namespace sinuet::language
