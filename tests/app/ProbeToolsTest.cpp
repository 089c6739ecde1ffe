#include "shell/ProbeTools.h"
#include "core/Numbers.h"
#include "kit/ListBox.h"
#include "kit/MessageBox.h"
#include "kit/TextBox.h"
#include "module1/frmOnes1.h"
#include "module2/frmOnes2.h"
#include "module3/frmOnes3.h"
#include "module4/frmOnes4.h"
#include "shell/ClassroomTools.h"
#include "shell/ProbeChart.h"
#include "shell/Probes.h"
#include "support/ModuleWindowTest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>

namespace sinuet {
namespace {

template <class M>
class ProbeUse : public testing::ModuleWindowTest<typename M::Window, M::number> {
protected:
    ProbeTools &tools() { return *this->w->run().probeTools(); }
    ProbeSet &probes() { return *this->w->run().probes(); }
    // The picture's menu asked for at a point of the picture, then an item of it.
    void menuAt(QPoint at, QAction *item)
    {
        PictureWidget &picture = this->w->picture();
        picture.onContextMenu(picture.mapToGlobal(at));
        item->trigger();
        this->w->run().classroom().pictureMenu->hide();
    }
    std::vector<QWidget *> markers()
    {
        std::vector<QWidget *> out;
        for (QWidget *m : this->w->picture().template findChildren<QWidget *>(QStringLiteral("sonda")))
            if (m->isVisible())
                out.push_back(m);
        return out;
    }
    // A press, a move and a release with the left button held between them.
    static void drag(QWidget *widget, QPoint from, QPoint to)
    {
        auto send = [widget](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
            QMouseEvent e(type, QPointF(at), widget->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(widget, &e);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
};

using Modules =
    ::testing::Types<testing::Module<frmOnes1, 1>, testing::Module<frmOnes3, 3>, testing::Module<frmOnes4, 4>>;
TYPED_TEST_SUITE(ProbeUse, Modules);

// Put from the menu where it was asked for, marked there, dragged along, charted
// beside the picture clear of every control (Module 1: in a window of its own),
// and all removed at once.
TYPED_TEST(ProbeUse, PutMarkedDraggedChartedAndRemoved)
{
    PictureWidget &picture = this->w->picture();
    const QPoint at(picture.width() / 3, picture.height() / 2);
    this->menuAt(at, this->tools().actPosaSonda);
    ASSERT_EQ(this->probes().probes().size(), 1u);
    EXPECT_NEAR(this->probes().probes()[0].x, picture.canvas().toLogicalX(at.x()), 1e-6);
    ASSERT_EQ(this->markers().size(), 1u);
    QWidget *marker = this->markers()[0];
    EXPECT_NEAR(marker->geometry().center().x(), at.x(), 1);

    ProbeChart &chart = this->tools().chart();
    EXPECT_TRUE(chart.isVisible());
    if (TypeParam::number == 1) {
        EXPECT_EQ(this->tools().chartWindow()->objectName(), QStringLiteral("frmSondes"));
    } else {
        EXPECT_EQ(chart.parentWidget(), &picture);
        for (QObject *o : picture.children()) {
            auto *control = qobject_cast<QWidget *>(o);
            if (control && control != &chart && control->isVisible()
                && control->objectName() != QLatin1String("sonda")) {
                EXPECT_FALSE(control->geometry().intersects(chart.geometry())) << control->objectName().toStdString();
            }
        }
    }

    this->start();
    this->tick(20);
    ASSERT_EQ(this->probes().probes()[0].readings.size(), 20u);
    // Dragged 40 DIPs to the right: the probe follows and reads anew.
    const QPoint grip(marker->width() / 2, marker->height() / 2);
    this->drag(marker, grip, grip + QPoint(40, 0));
    EXPECT_NEAR(this->probes().probes()[0].x, picture.canvas().toLogicalX(at.x() + 40),
                2 * picture.canvas().toLogicalX(1));
    EXPECT_TRUE(this->probes().probes()[0].readings.empty());
    EXPECT_NEAR(marker->geometry().center().x(), at.x() + 40, 1);

    // Three at most; the menu offers no fourth.
    this->menuAt(at, this->tools().actPosaSonda);
    this->menuAt(at + QPoint(10, 0), this->tools().actPosaSonda);
    this->menuAt(at + QPoint(20, 0), this->tools().actPosaSonda);
    EXPECT_EQ(this->probes().probes().size(), 3u);
    EXPECT_FALSE(this->tools().actPosaSonda->isEnabled());
    EXPECT_EQ(this->markers().size(), 3u);

    this->menuAt(at, this->tools().actTreuSondes);
    EXPECT_TRUE(this->probes().empty());
    EXPECT_TRUE(this->markers().empty());
    EXPECT_FALSE(chart.isVisible());
    EXPECT_TRUE(this->messages.list.isEmpty()) << this->messages.list.join(u'|').toStdString();
}

// Two probes at one place: their marks stand over one another, and a drag on the
// tag numbered 2 moves probe 2, whichever mark is on top.
TYPED_TEST(ProbeUse, ADragOnStackedMarksMovesTheOneWhoseTagItTakes)
{
    PictureWidget &picture = this->w->picture();
    const QPoint at(picture.width() / 3, picture.height() / 2);
    this->menuAt(at, this->tools().actPosaSonda);
    this->menuAt(at, this->tools().actPosaSonda);
    ASSERT_EQ(this->markers().size(), 2u);
    const double x = this->probes().probes()[0].x;
    // The tag of probe 2 stands above probe 1's; the press reaches the mark on top.
    QWidget *top = picture.childAt(at.x(), picture.height() * 7 / 10 - (15 + 2));
    ASSERT_TRUE(top);
    ASSERT_EQ(top->objectName(), QStringLiteral("sonda"));
    for (int probe : {2, 1}) {
        const QPoint tag(picture.width() / 3, picture.height() * 7 / 10 - (probe - 1) * (15 + 2));
        const QPoint grip = top->mapFrom(&picture, tag);
        this->drag(top, grip, grip + QPoint(30 * probe, 0));
        const auto &probes = this->probes().probes();
        EXPECT_NEAR(probes[std::size_t(probe - 1)].x, picture.canvas().toLogicalX(at.x() + 30 * probe),
                    2 * picture.canvas().toLogicalX(1))
            << "probe " << probe;
        EXPECT_EQ(probes[std::size_t(2 - probe)].x, x) << "probe " << probe;
        // Back to the one place for the next.
        this->probes().move(std::size_t(probe - 1), x);
        top = picture.childAt(at.x(), picture.height() * 7 / 10 - (15 + 2));
    }
}

// A CSV reader as a spreadsheet's: quoted cells may hold the separator, a doubled
// quote is a quote.
QList<QStringList> parseCsv(const QString &text, QChar separator)
{
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text[k];
        if (quoted) {
            if (c == u'"' && k + 1 < text.size() && text[k + 1] == u'"') {
                cell += u'"';
                ++k;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == separator) {
            row << cell;
            cell.clear();
        } else if (c == u'\n') {
            row << cell;
            rows << row;
            row.clear();
            cell.clear();
        } else {
            cell += c;
        }
    }
    return rows;
}

// The data out: the clipboard's text with the system's decimal comma; the file in
// either kind of CSV, each read back by a CSV reader to the ticks' samples; the
// header says where each probe is; a save that cannot be made says why in Catalan
// and leaves nothing.
TYPED_TEST(ProbeUse, DataToTheClipboardAndToAFile)
{
    this->probes().add(3000);
    this->start();
    this->tick(12);
    const auto &readings = this->probes().probes()[0].readings;
    ASSERT_EQ(readings.size(), 12u);
    const QString unit = TypeParam::number == 1 ? QStringLiteral("m") : QStringLiteral("mm");
    const QString time = TypeParam::number == 3 ? QStringLiteral("s") : this->w->run().client().suffix().trimmed();

    auto check = [&](const QString &text, QChar separator, QChar decimal) {
        const QList<QStringList> rows = parseCsv(text, separator);
        ASSERT_EQ(rows.size(), 13);
        const QString place = TypeParam::number == 1 ? QStringLiteral("x = 3") + decimal + QStringLiteral("000 m")
                                                     : QStringLiteral("x = 3000 mm");
        EXPECT_EQ(
            rows[0],
            QStringList({QStringLiteral("t (%1)").arg(time), QStringLiteral("Sonda 1 (%1): y (%2)").arg(place, unit)}));
        for (int k = 1; k <= 12; ++k) {
            QStringList cells = rows[k];
            ASSERT_EQ(cells.size(), 2);
            for (QString &c : cells)
                c.replace(decimal, u'.');
            // The time as its read-out writes it; the value back to the float the
            // window computed with.
            EXPECT_EQ(cells[0], formatNumber(readings[std::size_t(k - 1)].sample.t, u"##0.0").replace(u',', u'.'));
            EXPECT_EQ(float(cells[1].toDouble()), float(readings[std::size_t(k - 1)].sample.y));
        }
    };
    {
        testing::LocaleScope comma(testing::catalan());
        this->tools().copyData();
        const QString copied = QGuiApplication::clipboard()->text();
        EXPECT_TRUE(copied.contains(u',')) << copied.toStdString();
        check(copied, u'\t', u',');
        EXPECT_EQ(ProbeTools::usualCsv(), ProbeTools::Csv::Semicolons);
    }
    EXPECT_EQ(ProbeTools::usualCsv(), ProbeTools::Csv::Commas);

    QTemporaryDir dir;
    const QString path = dir.filePath(this->tools().suggestedDataName());
    EXPECT_TRUE(path.endsWith(QStringLiteral(".csv")));
    for (const auto kind : {ProbeTools::Csv::Commas, ProbeTools::Csv::Semicolons}) {
        ASSERT_TRUE(this->tools().saveData(path, kind));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        if (kind == ProbeTools::Csv::Commas)
            check(QString::fromUtf8(file.readAll()), u',', u'.');
        else
            check(QString::fromUtf8(file.readAll()), u';', u',');
    }

    const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/dades.csv"));
    EXPECT_FALSE(this->tools().saveData(nowhere));
    ASSERT_EQ(this->messages.list.size(), 1);
    EXPECT_TRUE(this->messages.list[0].startsWith(QStringLiteral("No s'han pogut desar les dades a «")));
    EXPECT_TRUE(this->messages.list[0].endsWith(QStringLiteral("la carpeta no existeix.")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 1);

    // A pipe or a socket where the data would go is left as it was.
    const QString fifo = dir.filePath(QStringLiteral("canonada.csv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    EXPECT_FALSE(this->tools().saveData(fifo));
    ASSERT_EQ(this->messages.list.size(), 2);
    EXPECT_TRUE(this->messages.list[1].endsWith(QStringLiteral("és una canonada, no un fitxer.")));
    EXPECT_FALSE(QFileInfo(fifo).isFile());
}

using MeasuringWindow = testing::ModuleWindowTest<frmOnes1, 1>;

// While Module 1 measures, the left button is the measuring tool's even over a
// probe's mark: the probe stays, the distance is measured.
TEST_F(MeasuringWindow, ThePressOverAMarkGoesToTheMeasuringTool)
{
    ProbeSet &probes = *w->run().probes();
    PictureWidget &picture = w->picture();
    probes.add(picture.canvas().toLogicalX(300));
    w->mnuMesurar->trigger();
    QWidget *marker = picture.findChild<QWidget *>(QStringLiteral("sonda"));
    ASSERT_TRUE(marker && marker->isVisible());
    const QPoint grip(marker->width() / 2, marker->height() / 2);
    auto send = [](QWidget *to, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), to->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(to, &e);
    };
    send(marker, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    // The press went on to the picture, which follows the mouse from then on.
    const QPoint there = marker->mapTo(&picture, grip) + QPoint(60, 30);
    send(&picture, QEvent::MouseMove, there, Qt::LeftButton);
    send(&picture, QEvent::MouseButtonRelease, there, Qt::NoButton);
    EXPECT_NEAR(probes.probes()[0].x, picture.canvas().toLogicalX(300), 1e-6);
    EXPECT_FALSE(w->txtDist->text().isEmpty());
}

using StringWindow = testing::ModuleWindowTest<frmOnes2, 2>;

// The string's menu shows the nearer station from the front, following the wave.
TEST_F(StringWindow, TheMenuShowsTheNearerStationFromTheFront)
{
    PictureWidget &picture = w->picture();
    const double W = w->Amplada;
    EXPECT_EQ(w->nearestStation(W / 2, W / 4), 0);
    EXPECT_EQ(w->nearestStation(W / 9 * 8, W / 9 * 4), 1);
    w->lstOpcions->setListIndex(3); // circular
    start();
    tick(5);
    const QPoint second(int(std::lround(W / 9 * 8 / picture.canvas().toLogicalX(1))),
                        int(std::lround(W / 9 * 4 / picture.canvas().toLogicalY(1))));
    picture.onContextMenu(picture.mapToGlobal(second));
    w->actPosaSonda->trigger();
    w->run().classroom().pictureMenu->hide();
    QWidget *view = w->findChild<QWidget *>(QStringLiteral("frmVistaFrontal(1)"));
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(w->findChild<QWidget *>(QStringLiteral("frmVistaFrontal(0)")));
    auto *front = view->findChild<PictureWidget *>(QStringLiteral("picVistaFrontal(1)"));
    ASSERT_TRUE(front);
    const std::vector<DrawOp> before = front->canvas().ops();
    EXPECT_GT(before.size(), 100u);
    tick();
    EXPECT_NE(front->canvas().ops().back().x1, before.back().x1); // the wave went on
    // Named and described for a screen reader: no polariser, a circle both sides.
    EXPECT_EQ(front->accessibleName(), QStringLiteral("Polaritzador 2 vist de cara"));
    ASSERT_TRUE(front->describe);
    EXPECT_TRUE(front->describe().startsWith(QStringLiteral("Abans del polaritzador: circular, ")))
        << front->describe().toStdString();
    EXPECT_EQ(w->actPosaSonda->text(), QStringLiteral("Mostra l'estació de front"));
    picture.onContextMenu(picture.mapToGlobal(second));
    EXPECT_TRUE(w->actTreuSondes->isEnabled());
    w->actTreuSondes->trigger();
    w->run().classroom().pictureMenu->hide();
    EXPECT_FALSE(view->isVisible());
}

} // namespace
} // namespace sinuet
