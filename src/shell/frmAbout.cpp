/*
 * Builds the about box: a fixed-size dialog whose layout is given in twips and converted to
 * device-independent pixels, with centred coloured labels, a two-stroke separator and one button.
 * The first construction installs an accessibility factory for the whole process, so a screen
 * reader meets a Dialog whose description joins the visible label texts. The window deletes itself
 * on close, so each later opening constructs a new one.
 */
#include "frmAbout.h"

#include "Artwork.h"
#include "kit/ColourButton.h"
#include "kit/Controls.h"
#include "kit/Translation.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QLabel>

namespace sinuet {
namespace {

// The client area in twips; every placement below uses the same unit.
constexpr int clientWidth = 5160;
constexpr int clientHeight = 3555;

QLabel *aboutLabel(QWidget *parent, const QString &name, const Text &caption, kit::Twips at)
{
    QLabel *label = kit::label(parent, name, caption, at);
    kit::setPointSize(label, 12);
    kit::setBackColour(label, 0xC0FFFF);
    kit::setForeColour(label, colours::Black);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// A separator line, its thickness in pixels.
QFrame *separator(QWidget *parent, Colour c, int yDip, int thickness)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    kit::setBackColour(line, c);
    // Inset 120 twips on each side, so a line is 5160 − 240 = 4920 twips wide; only y arrives
    // already in pixels.
    line->setGeometry(kit::twipsToDip(120), yDip, kit::twipsToDip(clientWidth - 240), thickness);
    return line;
}

// A dialog to a screen reader, which then reads its texts as it opens, not a
// bare frame with a button.
class AboutInterface final : public QAccessibleWidget {
public:
    explicit AboutInterface(QWidget *about) : QAccessibleWidget(about, QAccessible::Dialog) {}
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Description)
            return QAccessibleWidget::text(t);
        QStringList texts;
        // Hidden or blank labels are skipped, so the description holds only what is on screen.
        for (const QLabel *label : widget()->findChildren<QLabel *>())
            if (label->isVisibleTo(widget()) && !label->text().trimmed().isEmpty())
                texts << label->text().simplified();
        return texts.join(QStringLiteral(". "));
    }
};

QAccessibleInterface *aboutInterface(const QString &, QObject *object)
{
    // The factory is asked for every object; null for anything but this dialog leaves the usual
    // interface in place.
    if (auto *about = dynamic_cast<frmAbout *>(object))
        return new AboutInterface(about);
    return nullptr;
}

} // namespace

frmAbout::frmAbout() : Form(QStringLiteral("frmAbout"), QSize(clientWidth, clientHeight))
{
    // A function-local static runs once per process, though a new dialog is built at each opening.
    static const bool installed = [] {
        QAccessible::installFactory(aboutInterface);
        return true;
    }();
    Q_UNUSED(installed);
    kit::setWindowTitle(this, tr("Sobre Sinuet!"));
    setWindowIcon(programIcon());
    // Fixed dialog border: no minimise or maximise, not in the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);

    auto *client = new QWidget(this);
    kit::setBackColour(client, 0x80FFFF);
    setCentralWidget(client);
    client->setFixedSize(kit::twipsToDip(clientWidth), kit::twipsToDip(clientHeight));

    lblTitle = aboutLabel(client, QStringLiteral("lblTitle"), Text::verbatim(QStringLiteral("Sinuet!")),
                          {240, 120, 4680, 420});
    lblVersion =
        aboutLabel(client, QStringLiteral("lblVersion"), tr("v. 1     ***  desembre 2004***"), {240, 660, 4680, 360});
    lblDescription =
        aboutLabel(client, QStringLiteral("lblDescription"),
                   tr("Sinuet! permet visualitzar ones en un medi unidimensional i modificar els seus paràmetres"),
                   {240, 1140, 4680, 1080});
    const int lineY = kit::twipsToDip(2400);
    // A 2-pixel white stroke with a 1-pixel grey one just under it, at lineY + 2.
    Line1.add(0, separator(client, colours::White, lineY, 2));
    Line1.add(1, separator(client, colours::Grey, lineY + 2, 1));
    lblDisclaimer =
        aboutLabel(client, QStringLiteral("lblDisclaimer"), tr("Fet per l'equip de Sinuet!"), {240, 2700, 3120, 720});

    cmdOK = kit::colourButton(client, QStringLiteral("cmdOK"), tr("Acceptar"), 0xC0FFC0, {3600, 2820, 1320, 480});
    kit::onClick(cmdOK, this, [this] { cmdOK_Click(); });
    // The same button serves as default and cancel, so it answers both.
    setDefaultButton(cmdOK);
    setCancelButton(cmdOK);
    // Sized to its contents once, then fixed so it cannot be resized.
    adjustSize();
    setFixedSize(size());
}

void frmAbout::cmdOK_Click()
{
    // With WA_DeleteOnClose set, closing also deletes the dialog.
    close();
}

} // namespace sinuet
