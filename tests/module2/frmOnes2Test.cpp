#include "module2/frmOnes2.h"

#include "kit/Controls.h"
#include "kit/ListBox.h"
#include "kit/TextBox.h"
#include "kit/Timer.h"
#include "module2/InfoTexts.h"
#include "render/PictureWidget.h"
#include "shell/RunControl.h"
#include "shell/WindowRegistry.h"
#include "support/ModuleWindowTest.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace sinuet {
namespace {

const QString comma = QStringLiteral("usa el punt per als decimals");
const QString tooWide = QStringLiteral("no s'admeten amplituds majors que 3000");
const QString tooFast = QStringLiteral("no s'admeten pulsacions majors que 20");
const QString tooShort = QStringLiteral("no s'admeten longituds d'ona menors que 500");

class Module2 : public testing::ModuleWindowTest<frmOnes2, 2> {
protected:
    // A mouse press on an item of the list, as a student picks a wave kind.
    void pick(int item)
    {
        QTest::mouseClick(w->lstOpcions->viewport(), Qt::LeftButton, {},
                          w->lstOpcions->visualItemRect(w->lstOpcions->item(item)).center());
    }
    static void click(QRadioButton *option)
    {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    }
    QStringList amplitudes() const { return {w->txtA(0)->text(), w->txtA(1)->text(), w->txtA(2)->text()}; }
    QList<bool> framesShown() const
    {
        return {w->frmComponent(0)->isVisibleTo(w), w->frmComponent(1)->isVisibleTo(w),
                w->frmComponent(2)->isVisibleTo(w)};
    }
};

TEST_F(Module2, LoadsStoppedWithNoPresetApplied)
{
    EXPECT_EQ(w->windowTitle(), u"Ones en un món de tres dimensions ( Sinuet!) ");
    EXPECT_TRUE(w->windowState().testFlag(Qt::WindowMaximized));
    // The screen's width at the scale that shows the design (1024 × 768 pixels) as
    // large as the screen allows: on the tests' 800 × 600 screen, the design's own
    // 15 360 twips.
    const QScreen *screen = QGuiApplication::primaryScreen();
    EXPECT_EQ(w->Amplada, std::lround(screen->availableGeometry().width() * 15 / kit::designScale(screen)));
    EXPECT_EQ(w->contentScale(), kit::designScale(screen));
    EXPECT_EQ(w->Pi, 3.14159274f);
    EXPECT_EQ(w->picture().canvas().FillColor(), Colour(0xC00000));
    EXPECT_EQ(w->lstOpcions->count(), 7);
    EXPECT_EQ(w->lstOpcions->item(5)->text(), u"Ona Circular TL");
    EXPECT_EQ(w->lstOpcions->ListIndex(), 2);
    EXPECT_EQ(framesShown(), (QList<bool>{false, false, false}));
    EXPECT_EQ(amplitudes(), (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w->txtW(i)->text(), u"5");
        EXPECT_EQ(w->txtL(i)->text(), u"1000");
        EXPECT_EQ(w->txtFi(i)->text(), u"0");
        EXPECT_EQ(w->Label1(i)->text(), u"Amplitud");
        EXPECT_EQ(w->Label2(i)->text(), u"ω");
        EXPECT_EQ(w->Label3(i)->text(), u"λ");
        EXPECT_EQ(w->Label4(i)->text(), u"φ(0)");
        EXPECT_EQ(w->findChild<TextBox *>(QStringLiteral("txtFi(%1)").arg(i)), w->txtFi(i));
    }
    EXPECT_EQ(w->frmComponent(0)->title(), u"Longitudinal");
    EXPECT_EQ(w->frmComponent(1)->title(), u"Transversal x");
    EXPECT_EQ(w->frmComponent(2)->title(), u"Transversal y");
    EXPECT_EQ(w->optPolaritzador(0)->title(), u"Polaritzador");
    EXPECT_EQ(w->optPolaritzador(1)->title(), u"Polaritzador 2");
    EXPECT_EQ(w->optInclinat(0)->text(), u"Inclinat            º");
    EXPECT_EQ(w->optInclinat(1)->text(), u"Inclinat                º");
    for (int j = 0; j < 2; ++j) {
        EXPECT_TRUE(w->optNo(j)->isChecked());
        EXPECT_EQ(w->txtInclinació(j)->text(), u"0");
    }
    // (This registry has no other module: the tooltips say so after the title.)
    EXPECT_TRUE(w->run().cmdMòdul[1]->toolTip().startsWith(u"Introducció a les ones"));
    EXPECT_TRUE(w->run().cmdMòdul[3]->toolTip().startsWith(u"Composició d'ones"));
    EXPECT_TRUE(w->run().cmdMòdul[4]->toolTip().startsWith(u"Ones  i medi"));
    EXPECT_EQ(w->run().cmdMòdul[2], nullptr);
    EXPECT_EQ(w->run().cmdLenta, nullptr);
    EXPECT_EQ(w->run().Timer1->interval(), 0);
    EXPECT_TRUE(w->run().txtTemps->text().isEmpty());
    EXPECT_TRUE(w->picture().canvas().ops().empty());
    EXPECT_TRUE(messages.list.isEmpty());
}

TEST_F(Module2, TheFirstStartShowsTheYComponent)
{
    start();
    EXPECT_EQ(framesShown(), (QList<bool>{false, false, true}));
    EXPECT_EQ(amplitudes(), (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("300")}));
    EXPECT_EQ(w->run().Timer1->interval(), 100);
    EXPECT_TRUE(messages.list.isEmpty());
}

TEST_F(Module2, EachKindShowsItsFramesAndWritesItsTexts)
{
    struct Case {
        int item;
        QList<bool> shown;
        QStringList amplitudes;
        const char16_t *phaseY;
    };
    const Case cases[] = {
        {3, {false, true, true}, {QStringLiteral("0"), QStringLiteral("300"), QStringLiteral("300")}, u"1.5708"},
        {0,
         {true, false, false},
         {QStringLiteral("300"), QStringLiteral("0"), QStringLiteral("0")},
         u"1.5708"}, // the circular phase stays
        {4, {false, true, true}, {QStringLiteral("0"), QStringLiteral("300"), QStringLiteral("300")}, u"-1.5708"},
        {1, {false, true, false}, {QStringLiteral("0"), QStringLiteral("300"), QStringLiteral("0")}, u"-1.5708"},
        {5, {true, false, true}, {QStringLiteral("300"), QStringLiteral("0"), QStringLiteral("300")}, u"-1.5708"},
        {2, {false, false, true}, {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("300")}, u"-1.5708"},
    };
    for (const Case &c : cases) {
        pick(c.item);
        EXPECT_EQ(w->lstOpcions->ListIndex(), c.item);
        EXPECT_EQ(framesShown(), c.shown) << c.item;
        EXPECT_EQ(amplitudes(), c.amplitudes) << c.item;
        EXPECT_EQ(w->txtFi(2)->text(), QString::fromUtf16(c.phaseY)) << c.item;
    }
    // "Qualsevol" shows all three and keeps what the student typed.
    w->txtA(0)->setText(QStringLiteral("120"));
    w->txtFi(1)->setText(QStringLiteral("0.5"));
    pick(6);
    EXPECT_EQ(framesShown(), (QList<bool>{true, true, true}));
    EXPECT_EQ(amplitudes(), (QStringList{QStringLiteral("120"), QStringLiteral("0"), QStringLiteral("300")}));
    EXPECT_EQ(w->txtFi(1)->text(), u"0.5");
    EXPECT_EQ(w->txtW(0)->text(), u"5"); // frequencies and wavelengths are never written
    EXPECT_TRUE(messages.list.isEmpty());
}

TEST_F(Module2, KeyboardMovesApplyNothingUntilTheNextStart)
{
    pick(1);
    w->lstOpcions->setFocus();
    QTest::keyClick(w->lstOpcions, Qt::Key_Down);
    QTest::keyClick(w->lstOpcions, Qt::Key_Down);
    EXPECT_EQ(w->lstOpcions->ListIndex(), 3);
    EXPECT_EQ(framesShown(), (QList<bool>{false, true, false}));
    start();
    EXPECT_EQ(framesShown(), (QList<bool>{false, true, true}));
    EXPECT_EQ(w->txtFi(2)->text(), u"1.5708");
}

TEST_F(Module2, EveryStartAndContinuationReappliesTheKindUnlessItIsQualsevol)
{
    pick(3);
    start();
    tick(3);
    w->txtA(1)->setText(QStringLiteral("200"));
    w->txtFi(2)->setText(QStringLiteral("0"));
    start(); // while running, "Comença": from 0, and the preset again
    EXPECT_EQ(w->txtA(1)->text(), u"300");
    EXPECT_EQ(w->txtFi(2)->text(), u"1.5708");
    EXPECT_EQ(w->Temps, 0.0f);
    tick(4);
    pause();
    w->txtA(2)->setText(QStringLiteral("5000")); // stopped: no range check
    start();                                     // a continuation: the time goes on, the preset comes back
    EXPECT_EQ(w->run().cmdComença->text(), u"Continua");
    EXPECT_FLOAT_EQ(w->Temps, 0.4f);
    EXPECT_EQ(w->txtA(2)->text(), u"300");

    pick(6);
    pause();
    w->txtA(2)->setText(QStringLiteral("5000"));
    start();
    EXPECT_EQ(w->txtA(2)->text(), u"5000"); // survives with "Qualsevol"
    EXPECT_TRUE(messages.list.isEmpty());
}

TEST_F(Module2, RangeChecksWhileRunning)
{
    start();
    struct Case {
        TextBox *box;
        const char *typed;
        QStringList messages;
        const char *after;
    };
    const Case cases[] = {
        {w->txtA(0), "3000", {}, "3000"},
        {w->txtA(0), "3000.5", {tooWide}, "3000"},
        {w->txtA(1), "3000,5", {comma}, "3000,5"}, // reads 3000: only the comma
        {w->txtW(2), "20", {}, "20"},
        {w->txtW(2), "21", {tooFast}, "20"},
        {w->txtL(1), "500", {}, "500"},
        {w->txtL(1), "1,5", {tooShort}, "500"}, // replaced first: no comma left to report
        {w->txtL(0), "abc", {tooShort}, "500"},
        {w->txtFi(0), "1,5", {comma}, "1,5"},
        {w->txtInclinació(1), "4,5", {comma}, "4,5"},
        {w->txtFi(1), "1e39", {}, "1e39"},
    };
    for (const Case &c : cases) {
        messages.list.clear();
        c.box->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(messages.list, c.messages) << qPrintable(c.box->objectName()) << " " << c.typed;
        EXPECT_EQ(c.box->text(), QString::fromUtf8(c.after)) << qPrintable(c.box->objectName()) << " " << c.typed;
    }
    // Typing 1500 key by key: the 1 alone is too short already.
    messages.list.clear();
    w->txtL(2)->setFocus();
    w->txtL(2)->selectAll();
    QTest::keyClick(w->txtL(2), Qt::Key_1);
    EXPECT_EQ(messages.list, QStringList{tooShort});
    EXPECT_EQ(w->txtL(2)->text(), u"500");
}

TEST_F(Module2, NoRangeCheckWhileStoppedOrPaused)
{
    const auto check = [&](const char *when) {
        messages.list.clear();
        w->txtL(1)->setText(QStringLiteral("1,5"));
        EXPECT_EQ(messages.list, QStringList{comma}) << when;
        EXPECT_EQ(w->txtL(1)->text(), u"1,5") << when;
        w->txtA(0)->setText(QStringLiteral("5000"));
        w->txtW(0)->setText(QStringLiteral("100"));
        w->txtL(0)->setText(QStringLiteral("100"));
        EXPECT_EQ(messages.list.size(), 1) << when;
        w->txtL(1)->setText(QStringLiteral("1000"));
    };
    check("at load");
    start();
    pause();
    check("paused");
    stop();
    check("stopped");
}

TEST_F(Module2, TicksReadTheBoxesAndShowTheTime)
{
    pick(1);
    w->txtL(1)->setText(QStringLiteral("100")); // typed while stopped: drawn as 500
    start();
    tick(10);
    EXPECT_EQ(w->run().txtTemps->text(), u"1.0");
    EXPECT_EQ(w->Lambda[1], 500.0f);
    EXPECT_EQ(w->txtL(1)->text(), u"100");
    EXPECT_EQ(w->A[1], 300.0f);
    const auto &ops = w->picture().canvas().ops();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.front().kind, DrawOp::Kind::Cls);
    std::size_t circles = 0;
    for (const DrawOp &op : ops)
        if (op.kind == DrawOp::Kind::Circle) {
            ++circles;
            EXPECT_EQ(op.fill, Colour(0xC00000));
        }
    EXPECT_EQ(circles, 35u);

    // A vertical polariser at the first station, chosen while running.
    click(w->optVertical(0));
    tick();
    EXPECT_EQ(w->A[1], 0.0f);
    testing::LocaleScope ca(testing::catalan());
    tick();
    EXPECT_EQ(w->run().txtTemps->text(), u"1,2");
    EXPECT_EQ(w->windowValue(QStringLiteral("A(1)")).toFloat(), 0.0f);
    EXPECT_EQ(w->windowValue(QStringLiteral("Lambda(1)")).toFloat(), 500.0f);
}

} // namespace
} // namespace sinuet
