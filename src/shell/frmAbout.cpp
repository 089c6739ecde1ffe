#include "frmAbout.h"

#include "Artwork.h"
#include "platform/ColourButton.h"
#include "platform/Colour.h"

#include <QFrame>
#include <QLabel>

namespace sinuet {
namespace {

QColor qc(Colour c)
{
    return QColor::fromRgb(toArgb(c));
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, int x, int y, int w, int h)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    QFont f = label->font();
    f.setPointSizeF(12);
    label->setFont(f);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, qc(0xC0FFFF));
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    placeTwips(label, x, y, w, h);
    return label;
}

QFrame *makeLine(QWidget *parent, const QString &name, Colour c, int y, int thickness)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::NoFrame);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, qc(c));
    line->setPalette(pal);
    line->setAutoFillBackground(true);
    line->setGeometry(twipsToDip(120), y, twipsToDip(5160 - 240), thickness);
    return line;
}

} // namespace

frmAbout::frmAbout() : Form(QStringLiteral("frmAbout"), QSize(5160, 3555))
{
    setWindowTitle(QStringLiteral("Sobre Sinuet!"));
    setWindowIcon(programIcon());
    // Fixed dialog border: no minimise or maximise, not in the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);

    auto *client = new QWidget(this);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, qc(0x80FFFF));
    client->setPalette(pal);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    client->setFixedSize(twipsToDip(5160), twipsToDip(3555));

    lblTitle = makeLabel(client, QStringLiteral("lblTitle"), QStringLiteral("Sinuet!"), 240, 120, 4680, 420);
    lblVersion = makeLabel(client, QStringLiteral("lblVersion"), QStringLiteral("v. 1     ***  desembre 2004***"),
                           240, 660, 4680, 360);
    lblDescription = makeLabel(
        client, QStringLiteral("lblDescription"),
        QStringLiteral("Sinuet! permet visualitzar ones en un medi unidimensional i modificar els seus paràmetres"),
        240, 1140, 4680, 1080);
    Line1_0 = makeLine(client, QStringLiteral("Line1(0)"), colours::White, twipsToDip(2400), 2);
    Line1_1 = makeLine(client, QStringLiteral("Line1(1)"), colours::Grey, twipsToDip(2400) + 2, 1);
    lblDisclaimer = makeLabel(client, QStringLiteral("lblDisclaimer"),
                              QStringLiteral("Fet per l'equip de Sinuet!"), 240, 2700,
                              3120, 720);

    auto *ok = new ColourButton(QStringLiteral("Acceptar"), client);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setBackColour(0xC0FFC0);
    placeTwips(ok, 3600, 2820, 1320, 480);
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    cmdOK = ok;
    setDefaultButton(ok);
    setCancelButton(ok);
    adjustSize();
    setFixedSize(size());
}

void frmAbout::cmdOK_Click()
{
    close();
}

} // namespace sinuet
