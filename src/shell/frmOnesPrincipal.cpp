#include "frmOnesPrincipal.h"

#include "Artwork.h"
#include "WindowRegistry.h"
#include "platform/ColourButton.h"
#include "platform/Colour.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace sinuet {
namespace {

void setBack(QWidget *w, Colour c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(toArgb(c)));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, Colour text, double points)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    QFont f = label->font();
    f.setPointSizeF(points);
    label->setFont(f);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgb(toArgb(text)));
    label->setPalette(pal);
    label->setAlignment(Qt::AlignCenter);
    label->adjustSize();
    return label;
}

} // namespace

frmOnesPrincipal::frmOnesPrincipal(WindowRegistry &registry)
    : Form(WindowRegistry::principal, QSize(7320, 5415)), registry_(registry)
{
    setWindowTitle(QStringLiteral("Sinuet! Estudi dels fenòmens Ondulatoris"));
    setWindowIcon(programIcon());
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setBack(client, colours::Blue);
    setCentralWidget(client);
    const QSize dip(twipsToDip(clientTwips().width()), twipsToDip(clientTwips().height()));
    client->setFixedSize(dip);

    Label1 = makeLabel(client, QStringLiteral("Label1"), QStringLiteral("Sinuet!"), colours::White, 24);
    Label1->setToolTip(QStringLiteral("Tria un dels MÒDULS o el botó de Sortir "));
    Label1->move((dip.width() - Label1->width()) / 2, twipsToDip(90));

    Label2 = makeLabel(client, QStringLiteral("Label2"), QStringLiteral("estudi dels fenòmens ondulatoris "),
                       colours::Yellow, 13.5);
    Label2->move((dip.width() - Label2->width()) / 2, Label1->geometry().bottom() + 2);

    Image1 = new QLabel(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setToolTip(QStringLiteral("Tria un dels mòduls o el botó de sortir"));
    placeTwips(Image1, (7320 - 6165) / 2, 1500, 6165, 1305);
    // Drawn for the sharpest screen there is, so the banner is crisp on HiDPI too.
    Image1->setPixmap(QPixmap::fromImage(bannerImage(qApp->devicePixelRatio())));

    const QString captions[5] = {QString(), QStringLiteral("Mòdul &1: Introducció a les ones"),
                                 QStringLiteral("Mòdul 2:   Ones a un món en 3 D "),
                                 QStringLiteral("Mòdul 3: Composició d'ones"), QStringLiteral("Mòdul 4:   Ones i medi ")};
    constexpr int buttonWidth = 1620;
    constexpr int gap = (7320 - 4 * buttonWidth) / 5;
    for (int i = 1; i <= 4; ++i) {
        auto *b = new ColourButton(captions[i], client);
        b->setObjectName(QStringLiteral("cmd(%1)").arg(i));
        b->setBackColour(colours::Cyan);
        placeTwips(b, gap + (i - 1) * (buttonWidth + gap), 3000, buttonWidth, 1020);
        if (!registry_.isAvailable(WindowRegistry::moduleName(i))) {
            b->setEnabled(false);
            b->setToolTip(QStringLiteral("Aquest mòdul encara no està disponible"));
        }
        connect(b, &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
        cmd[std::size_t(i)] = b;
    }
    setDefaultButton(cmd[1]);

    auto *about = new ColourButton(QStringLiteral("Sobre aquest programa"), client);
    about->setObjectName(QStringLiteral("cmdAbout"));
    about->setBackColour(colours::Cyan);
    placeTwips(about, 7320 - 1380 - 120, 120, 1380, 600);
    connect(about, &QPushButton::clicked, this, [this] { cmdAbout_Click(); });
    cmdAbout = about;

    auto *quit = new ColourButton(QStringLiteral("Sortir"), client);
    quit->setObjectName(QStringLiteral("cmdSortir"));
    quit->setBackColour(colours::Cyan);
    placeTwips(quit, (7320 - 1500) / 2, 4470, 1500, 555);
    connect(quit, &QPushButton::clicked, this, [this] { cmdSortir_Click(); });
    cmdSortir = quit;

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
