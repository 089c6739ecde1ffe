#include "frmOnesPrincipal.h"

#include "Artwork.h"
#include "WindowRegistry.h"
#include "kit/ColourButton.h"
#include "kit/Controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

namespace sinuet {
namespace {

constexpr int clientWidth = 7320;
constexpr int clientHeight = 5415;

// A centred label sized to its text.
QLabel *titleLabel(QWidget *parent, const QString &name, const QString &caption, Colour text, double points)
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
    setWindowTitle(QStringLiteral("Sinuet! Estudi dels fenòmens Ondulatoris"));
    setWindowIcon(programIcon());
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    kit::setBackColour(client, colours::Blue);
    setCentralWidget(client);
    const QSize dip(kit::twipsToDip(clientWidth), kit::twipsToDip(clientHeight));
    client->setFixedSize(dip);

    Label1 = titleLabel(client, QStringLiteral("Label1"), QStringLiteral("Sinuet!"), colours::White, 24);
    Label1->setToolTip(QStringLiteral("Tria un dels MÒDULS o el botó de Sortir "));
    Label1->move((dip.width() - Label1->width()) / 2, kit::twipsToDip(90));

    Label2 = titleLabel(client, QStringLiteral("Label2"), QStringLiteral("estudi dels fenòmens ondulatoris "),
                        colours::Yellow, 13.5);
    Label2->move((dip.width() - Label2->width()) / 2, Label1->geometry().bottom() + 2);

    Image1 = kit::label(client, QStringLiteral("Image1"), QString(), {(clientWidth - 6165) / 2, 1500, 6165, 1305});
    Image1->setToolTip(QStringLiteral("Tria un dels mòduls o el botó de sortir"));
    // Drawn for the sharpest screen there is, so the banner is crisp on HiDPI too.
    Image1->setPixmap(QPixmap::fromImage(bannerImage(qApp->devicePixelRatio())));

    const QString captions[5] = {QString(), QStringLiteral("Mòdul &1: Introducció a les ones"),
                                 QStringLiteral("Mòdul 2:   Ones a un món en 3 D "),
                                 QStringLiteral("Mòdul 3: Composició d'ones"),
                                 QStringLiteral("Mòdul 4:   Ones i medi ")};
    constexpr int buttonWidth = 1620;
    constexpr int gap = (clientWidth - 4 * buttonWidth) / 5;
    for (int i = 1; i <= 4; ++i) {
        ColourButton *b = cmd.add(i,
                                  kit::colourButton(client, QString(), captions[i], colours::Cyan,
                                                    {gap + (i - 1) * (buttonWidth + gap), 3000, buttonWidth, 1020}));
        if (!registry_.isAvailable(WindowRegistry::moduleName(i))) {
            b->setEnabled(false);
            b->setToolTip(QStringLiteral("Aquest mòdul encara no està disponible"));
        }
    }
    cmd.connect(&QPushButton::clicked, this, [this](int i) { cmd_Click(i); });
    setDefaultButton(cmd(1));

    cmdAbout = kit::colourButton(client, QStringLiteral("cmdAbout"), QStringLiteral("Sobre aquest programa"),
                                 colours::Cyan, {clientWidth - 1380 - 120, 120, 1380, 600});
    kit::onClick(cmdAbout, this, [this] { cmdAbout_Click(); });
    // F1, the help key: here, about the program.
    onKey = [this](QKeyEvent *event) {
        if (event->key() != Qt::Key_F1 || event->modifiers() != Qt::NoModifier)
            return false;
        cmdAbout_Click();
        return true;
    };

    cmdSortir = kit::colourButton(client, QStringLiteral("cmdSortir"), QStringLiteral("Sortir"), colours::Cyan,
                                  {(clientWidth - 1500) / 2, 4470, 1500, 555});
    kit::onClick(cmdSortir, this, [this] { cmdSortir_Click(); });

    // The close box ends the program, as Sortir does.
    onCloseBox = [this] { cmdSortir_Click(); };
    adjustSize();
    setFixedSize(size());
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

} // namespace sinuet
