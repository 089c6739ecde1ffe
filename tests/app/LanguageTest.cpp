// The program in Catalan, Spanish and English: how the language is chosen, every
// text of every window in the language, and a change that re-labels the windows
// at once.
#include "shell/Language.h"
#include "app/Windows.h"
#include "automation/ControlActions.h"
#include "kit/Form.h"
#include "kit/TextBox.h"
#include "kit/Translation.h"
#include "shell/Settings.h"
#include "shell/WindowRegistry.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace sinuet {
namespace {

using namespace Qt::StringLiterals;

TEST(Language, StartsInTheOneAskedThenTheOneKeptThenTheDesktopsThenCatalan)
{
    const QStringList none;
    const QStringList spanishDesktop = {QStringLiteral("es-ES"), QStringLiteral("en")};
    const struct {
        QString asked, kept;
        QStringList desktop;
        QString expected;
    } cases[] = {
        {QStringLiteral("en"), QStringLiteral("es"), spanishDesktop, QStringLiteral("en")},
        {QString(), QStringLiteral("en"), spanishDesktop, QStringLiteral("en")},
        {QString(), QString(), spanishDesktop, QStringLiteral("es")},
        // The first the program speaks, however the desktop spells it.
        {QString(), QString(), {QStringLiteral("de-DE"), QStringLiteral("en_GB")}, QStringLiteral("en")},
        {QString(), QString(), {QStringLiteral("ca-ES-valencia")}, QStringLiteral("ca")},
        {QString(), QString(), {QStringLiteral("de"), QStringLiteral("fr")}, QStringLiteral("ca")},
        // The C locale names no language.
        {QString(), QString(), {QStringLiteral("C")}, QStringLiteral("ca")},
        {QString(), QString(), none, QStringLiteral("ca")},
        // What the program does not speak counts as not asked.
        {QStringLiteral("fr"), QStringLiteral("xx"), none, QStringLiteral("ca")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(language::toStartIn(c.asked, c.kept, c.desktop), c.expected)
            << c.asked.toStdString() << " / " << c.kept.toStdString() << " / " << c.desktop.join(u',').toStdString();
}

// Every window of the program loaded, with the windows it opens on demand (the
// probes' chart, Module 2's front views).
std::unique_ptr<WindowRegistry> everyWindow()
{
    auto registry = makeRegistry();
    registry->onQuit = [] {};
    for (const QString &name : registry->names())
        registry->show(name);
    for (int m : {1, 3})
        if (auto *put = registry->loaded(WindowRegistry::moduleName(m))->findChild<QAction *>(u"actPosaSonda"_s))
            put->trigger();
    if (auto *front = registry->loaded(WindowRegistry::moduleName(2))->findChild<QAction *>(u"actPosaSonda"_s))
        front->trigger();
    QApplication::processEvents();
    return registry;
}

struct Shown {
    QString where;
    QString text;
    Text kept;
};

// Every text a window shows in a caption, title, item or tip, with the text kept
// for it (empty when it came from nowhere the language reaches).
QList<Shown> textsOf(Form *window)
{
    QList<Shown> all;
    auto add = [&](const QObject *o, const QString &what, const QString &text, const Text &kept) {
        if (!text.isEmpty())
            all.append({window->objectName() + u'/' + o->objectName() + u' ' + what, text, kept});
    };
    QList<QObject *> objects = window->findChildren<QObject *>();
    objects.prepend(window);
    for (QObject *o : objects) {
        if (auto *w = qobject_cast<QWidget *>(o)) {
            if (w->isWindow())
                add(o, u"title"_s, w->windowTitle(), kit::windowTitleOf(w));
            add(o, u"tip"_s, w->toolTip(), kit::toolTipOf(w));
        }
        if (auto *b = qobject_cast<QAbstractButton *>(o))
            add(o, u"caption"_s, b->text(), kit::captionOf(o));
        else if (auto *l = qobject_cast<QLabel *>(o))
            add(o, u"caption"_s, l->text(), kit::captionOf(o));
        else if (auto *g = qobject_cast<QGroupBox *>(o))
            add(o, u"title"_s, g->title(), kit::captionOf(o));
        else if (auto *m = qobject_cast<QMenu *>(o))
            add(o, u"title"_s, m->title(), kit::captionOf(o));
        else if (auto *a = qobject_cast<QAction *>(o); a && !a->menu() && !a->isSeparator())
            add(o, u"caption"_s, a->text(), kit::captionOf(o));
        else if (auto *list = qobject_cast<QListWidget *>(o)) {
            const QList<Text> items = kit::itemsOf(o);
            for (int k = 0; k < list->count(); ++k)
                add(o, u"item %1"_s.arg(k), list->item(k)->text(), k < items.size() ? items[k] : Text());
        }
    }
    return all;
}

class InLanguage : public ::testing::TestWithParam<const char *> {
protected:
    void TearDown() override { language::apply(u"ca"_s); }
};

TEST_P(InLanguage, EveryWindowShowsEveryTextTranslated)
{
    const QString code = QString::fromLatin1(GetParam());
    QTranslator translation;
    ASSERT_TRUE(translation.load(u":/i18n/sinuet_"_s + code));
    language::apply(code);
    auto registry = everyWindow();
    for (const QString &name : registry->loadedNames()) {
        Form *w = registry->loaded(name);
        const QList<Shown> texts = textsOf(w);
        ASSERT_FALSE(texts.isEmpty()) << name.toStdString();
        for (const Shown &s : texts) {
            // Shown through the language, never set as a plain string.
            ASSERT_FALSE(s.kept.isEmpty()) << s.where.toStdString() << ": \"" << s.text.toStdString() << '"';
            EXPECT_EQ(s.text, s.kept.shown()) << s.where.toStdString();
            if (s.kept.context()) {
                EXPECT_FALSE(translation.translate(s.kept.context(), s.kept.written()).isEmpty())
                    << s.where.toStdString() << " has no translation: \"" << s.text.toStdString() << '"';
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Translations, InLanguage, ::testing::Values("es", "en"));

QString captionOf(WindowRegistry &registry, const QString &window, const QString &control)
{
    return actions::describe(registry.loaded(window)->findChild<QObject *>(control)).value(u"caption"_s).toString();
}

TEST(Language, TheMainMenusModulesAndModule1sStartButtonInEachLanguage)
{
    const struct {
        QString code;
        QString module1, start;
    } cases[] = {
        {u"ca"_s, u"Mòdul &1: Introducció a les ones"_s, u"Comença"_s},
        {u"es"_s, u"Módulo &1: Introducción a las ondas"_s, u"Empezar"_s},
        {u"en"_s, u"Module &1: Introduction to waves"_s, u"Start"_s},
    };
    for (const auto &c : cases) {
        language::apply(c.code);
        auto registry = makeRegistry();
        registry->onQuit = [] {};
        registry->show(WindowRegistry::principal);
        registry->show(WindowRegistry::moduleName(1));
        EXPECT_EQ(captionOf(*registry, WindowRegistry::principal, u"cmd(1)"_s), c.module1);
        EXPECT_EQ(captionOf(*registry, WindowRegistry::moduleName(1), u"cmdComença"_s), c.start);
    }
    language::apply(u"ca"_s);
}

TEST(Language, AChoiceInTheMenuRelabelsEveryOpenWindowAtOnceAndCatalanComesBackAsItWas)
{
    auto registry = everyWindow();
    const QString m1 = WindowRegistry::moduleName(1);
    const QString m3 = WindowRegistry::moduleName(3);
    // States the windows compose captions for: paused, electromagnetic, the sum shown.
    actions::click(registry->loaded(m1)->findChild<QObject *>(u"cmdComença"_s));
    actions::click(registry->loaded(m1)->findChild<QObject *>(u"cmdPausa"_s));
    actions::click(registry->loaded(m1)->findChild<QObject *>(u"optem"_s));
    actions::click(registry->loaded(m3)->findChild<QObject *>(u"cmdMostraSuma"_s));
    QMap<QString, QString> catalan;
    for (const QString &name : registry->loadedNames())
        for (const Shown &s : textsOf(registry->loaded(name)))
            catalan[s.where] = s.text;
    const QString decimal = QLocale().decimalPoint();

    Form *menu = registry->loaded(WindowRegistry::principal);
    actions::click(menu->findChild<QObject *>(u"mnuIdiomaEN"_s));
    // At once: no turn of the event loop between.
    EXPECT_EQ(captionOf(*registry, m1, u"cmdComença"_s), u"Continue");
    EXPECT_EQ(captionOf(*registry, m1, u"Label2"_s), u"Frequency (GHz)");
    EXPECT_EQ(captionOf(*registry, m3, u"cmdMostraSuma"_s), u"Hide Sum");
    EXPECT_TRUE(menu->findChild<QAction *>(u"mnuIdiomaEN"_s)->isChecked());
    EXPECT_FALSE(menu->findChild<QAction *>(u"mnuIdiomaCA"_s)->isChecked());
    EXPECT_EQ(Settings::instance().language(), u"en");
    // Numbers keep the system's settings whatever the language.
    EXPECT_EQ(QLocale().decimalPoint(), decimal);
    for (const QString &name : registry->loadedNames())
        for (const Shown &s : textsOf(registry->loaded(name)))
            EXPECT_EQ(s.text, s.kept.shown()) << s.where.toStdString();

    actions::click(menu->findChild<QObject *>(u"mnuIdiomaCA"_s));
    QMap<QString, QString> again;
    for (const QString &name : registry->loadedNames())
        for (const Shown &s : textsOf(registry->loaded(name)))
            again[s.where] = s.text;
    EXPECT_EQ(again, catalan);
    EXPECT_EQ(captionOf(*registry, m1, u"cmdComença"_s), u"Continua");
    EXPECT_EQ(captionOf(*registry, m1, u"Label2"_s), u"freqüència (GHz)");
}

} // namespace
} // namespace sinuet

namespace sinuet {
namespace {

// The language is chosen in any module window's picture menu as in the main
// menu: the same single choice, kept, and marked in both.
TEST(Language, AModuleWindowsPictureMenuChoosesItForTheWholeProgram)
{
    auto registry = makeRegistry();
    Form *principal = registry->show(WindowRegistry::principal);
    Form *module = registry->show(WindowRegistry::moduleName(2));
    auto *choice = module->findChild<QMenu *>(u"mnuIdiomaImatge"_s);
    ASSERT_TRUE(choice);
    EXPECT_TRUE(actions::click(module->findChild<QAction *>(u"mnuIdiomaES"_s)).isEmpty());
    EXPECT_EQ(language::current(), u"es"_s);
    EXPECT_EQ(Settings::instance().language(), u"es"_s);
    Q_EMIT choice->aboutToShow();
    EXPECT_TRUE(module->findChild<QAction *>(u"mnuIdiomaES"_s)->isChecked());
    EXPECT_FALSE(module->findChild<QAction *>(u"mnuIdiomaCA"_s)->isChecked());
    EXPECT_TRUE(principal->findChild<QAction *>(u"mnuIdiomaES"_s)->isChecked());
    language::choose(u"ca"_s);
    EXPECT_EQ(language::current(), u"ca"_s);
}

} // namespace
} // namespace sinuet
