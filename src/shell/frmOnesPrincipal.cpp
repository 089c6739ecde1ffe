#include "frmOnesPrincipal.h"

#include "Artwork.h"
#include "Language.h"
#include "Lessons.h"
#include "Settings.h"
#include "WindowRegistry.h"
#include "kit/ColourButton.h"
#include "kit/Controls.h"
#include "kit/MenuItem.h"
#include "kit/Translation.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace sinuet {
namespace {

constexpr int clientWidth = 7320;
constexpr int clientHeight = 5415;

// A centred label sized to its text.
QLabel *titleLabel(QWidget *parent, const QString &name, const Text &caption, Colour text, double points)
{
    QLabel *label = kit::label(parent, name, caption, {});
    kit::setPointSize(label, points);
    kit::setForeColour(label, text);
    label->setAlignment(Qt::AlignCenter);
    label->adjustSize();
    return label;
}

} // namespace

frmOnesPrincipal::frmOnesPrincipal(WindowRegistry &registry)
    : Form(WindowRegistry::principal, QSize(clientWidth, clientHeight)), registry_(registry)
{
    kit::setWindowTitle(this, tr("Sinuet! Estudi dels fenòmens Ondulatoris"));
    setWindowIcon(programIcon());
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    kit::setBackColour(client, colours::Blue);
    setCentralWidget(client);
    const QSize dip(kit::twipsToDip(clientWidth), kit::twipsToDip(clientHeight));
    client->setFixedSize(dip);

    Label1 =
        titleLabel(client, QStringLiteral("Label1"), Text::verbatim(QStringLiteral("Sinuet!")), colours::White, 24);
    kit::setToolTip(Label1, tr("Tria un dels MÒDULS o el botó de Sortir "));

    Label2 =
        titleLabel(client, QStringLiteral("Label2"), tr("estudi dels fenòmens ondulatoris "), colours::Yellow, 13.5);
    // Across the whole window, centred: centred still in every language.
    Label1->setGeometry(0, kit::twipsToDip(90), dip.width(), Label1->height());
    Label2->setGeometry(0, Label1->geometry().bottom() + 2, dip.width(), Label2->height());

    Image1 = kit::label(client, QStringLiteral("Image1"), {}, {(clientWidth - 6165) / 2, 1500, 6165, 1305});
    kit::setToolTip(Image1, tr("Tria un dels mòduls o el botó de sortir"));
    kit::setAccessibleName(Image1, tr("Una ona electromagnètica i una ona en una cadena de partícules"));
    // Drawn for the window's scale and the sharpest screen there is, again when
    // either changes, centred in its place as designed.
    Image1->setAlignment(Qt::AlignCenter);
    drawBanner();

    const Text captions[5] = {{},
                              tr("Mòdul &1: Introducció a les ones"),
                              tr("Mòdul 2:   Ones a un món en 3 D "),
                              tr("Mòdul 3: Composició d'ones"),
                              tr("Mòdul 4:   Ones i medi ")};
    constexpr int buttonWidth = 1620;
    constexpr int gap = (clientWidth - 4 * buttonWidth) / 5;
    for (int i = 1; i <= 4; ++i) {
        ColourButton *b = cmd.add(i,
                                  kit::colourButton(client, QString(), captions[i], colours::Cyan,
                                                    {gap + (i - 1) * (buttonWidth + gap), 3000, buttonWidth, 1020}));
        if (!registry_.isAvailable(WindowRegistry::moduleName(i))) {
            b->setEnabled(false);
            kit::setToolTip(b, tr("Aquest mòdul encara no està disponible"));
        }
    }
    cmd.connect(&QPushButton::clicked, this, [this](int i) { cmd_Click(i); });
    setDefaultButton(cmd(1));

    cmdAbout = kit::colourButton(client, QStringLiteral("cmdAbout"), tr("Sobre aquest programa"), colours::Cyan,
                                 {clientWidth - 1380 - 120, 120, 1380, 600});
    kit::onClick(cmdAbout, this, [this] { cmdAbout_Click(); });
    // F1, the help key: here, about the program.
    onKey = [this](QKeyEvent *event) {
        if (event->key() != Qt::Key_F1 || event->modifiers() != Qt::NoModifier)
            return false;
        cmdAbout_Click();
        return true;
    };

    cmdSortir = kit::colourButton(client, QStringLiteral("cmdSortir"), tr("Sortir"), colours::Cyan,
                                  {(clientWidth - 1500) / 2, 4470, 1500, 555});
    kit::onClick(cmdSortir, this, [this] { cmdSortir_Click(); });

    // The close box ends the program, as Sortir does.
    onCloseBox = [this] { cmdSortir_Click(); };
    buildLessonMenu();
    buildLanguageMenu();
    onLanguageChange = [this] {
        markLanguage();
        listLessons();
    };
    adjustSize();
    setFixedSize(size());
}

void frmOnesPrincipal::drawBanner()
{
    const double dpr = std::max(qApp->devicePixelRatio(), devicePixelRatioF());
    const double scale = contentScale();
    if (bannerDrawn_ == std::pair{dpr, scale})
        return;
    bannerDrawn_ = {dpr, scale};
    Image1->setPixmap(QPixmap::fromImage(bannerImage(dpr, scale)));
}

void frmOnesPrincipal::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    drawBanner();
}

void frmOnesPrincipal::cmd_Click(int index)
{
    if (index < 1 || index > 4 || !registry_.isAvailable(WindowRegistry::moduleName(index)))
        return;
    hide();
    registry_.show(WindowRegistry::moduleName(index));
}

void frmOnesPrincipal::cmdAbout_Click()
{
    registry_.show(WindowRegistry::about);
}

void frmOnesPrincipal::cmdSortir_Click()
{
    registry_.quit();
}

void frmOnesPrincipal::buildLanguageMenu()
{
    mnuIdioma = addMenu(this, QStringLiteral("mnuIdioma"), tr("&Idioma"));
    language::fillMenu(mnuIdioma);
}

void frmOnesPrincipal::buildLessonMenu()
{
    mnuLliçons = addMenu(this, QStringLiteral("mnuLliçons"), tr("&Lliçons"));
    // Each lesson's file where the pointer rests.
    mnuLliçons->setToolTipsVisible(true);
    actObreLliçó = addMenuItem(mnuLliçons, QStringLiteral("actObreLliçó"), tr("&Obre una lliçó…"),
                               [this] { lessons::askAndOpen(registry_, this); });
    actObreLliçó->setShortcut(QKeySequence::Open);
    mnuLliçonsExemple = new QMenu(mnuLliçons);
    mnuLliçonsExemple->setObjectName(QStringLiteral("mnuLliçonsExemple"));
    mnuLliçonsExemple->setToolTipsVisible(true);
    kit::setCaption(mnuLliçonsExemple, tr("Lliçons d'&exemple"));
    listLessons();
    // Up to date however the list changed (a lesson saved in a module's window),
    // and with the files that are still there when it opens.
    connect(&Settings::instance(), &Settings::recentLessonsChanged, this, [this] { listLessons(); });
    connect(mnuLliçons, &QMenu::aboutToShow, this, [this] { listLessons(); });
}

void frmOnesPrincipal::listLessons()
{
    for (QAction *a : mnuLliçons->actions())
        if (a != actObreLliçó && a != mnuLliçonsExemple->menuAction()) {
            mnuLliçons->removeAction(a);
            a->deleteLater();
        }
    mnuLliçons->removeAction(mnuLliçonsExemple->menuAction());
    for (QAction *a : mnuLliçonsExemple->actions()) {
        mnuLliçonsExemple->removeAction(a);
        a->deleteLater();
    }
    // A title or a file's name is not a caption to translate, nor access keys.
    const auto plain = [](QString text) { return text.replace(u'&', QStringLiteral("&&")); };
    const auto item = [this](QMenu *menu, const QString &name, const QString &caption, const QString &path) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(name);
        a->setToolTip(QDir::toNativeSeparators(path));
        connect(a, &QAction::triggered, this, [this, path] { lessons::openSaying(registry_, path); });
        return a;
    };
    mnuLliçons->addSeparator();
    const QStringList recent = lessons::recent();
    for (qsizetype i = 0; i < recent.size(); ++i)
        // Numbered for the keyboard, and told apart by their files' names.
        item(mnuLliçons, QStringLiteral("actLliçóRecent(%1)").arg(i + 1),
             QStringLiteral("&%1 %2 — %3")
                 .arg(i + 1)
                 .arg(plain(lessons::titleOf(recent[i])), plain(QFileInfo(recent[i]).fileName())),
             recent[i]);
    if (!recent.isEmpty())
        mnuLliçons->addSeparator();
    const QStringList samples = lessons::samples();
    for (qsizetype i = 0; i < samples.size(); ++i)
        item(mnuLliçonsExemple, QStringLiteral("actLliçóExemple(%1)").arg(i + 1), plain(lessons::titleOf(samples[i])),
             samples[i]);
    mnuLliçons->addMenu(mnuLliçonsExemple);
    mnuLliçonsExemple->menuAction()->setEnabled(!samples.isEmpty());
}

void frmOnesPrincipal::chooseLanguage(const QString &code)
{
    language::choose(code);
    markLanguage();
}

void frmOnesPrincipal::markLanguage()
{
    language::markMenu(mnuIdioma);
}

} // namespace sinuet
