/*
 * Drives the module's window through the ModuleWindowTest fixture: tests fill text boxes, click
 * option buttons, trigger menu actions and send mouse and key events, then call start() and tick()
 * and read the window's fields, the fixture's message list and the draw operations from ops().
 * Values typed in the boxes are read when start() runs, while the end behaviour, wave type and
 * colours are read again on each tick. Several tests trace the same numbers as the chain model's
 * own tests: 160 particles 99 units apart from x = 200, the axis at 5000, and a first tick that
 * moves only the first 300 units.
 */
#include "module1/frmOnes1.h"
#include "kit/Controls.h"
#include "kit/TextBox.h"
#include "kit/Timer.h"
#include "module1/InfoTexts.h"
#include "render/PictureWidget.h"
#include "shell/ClassroomTools.h"
#include "shell/RunControl.h"
#include "shell/WindowRegistry.h"
#include "support/ModuleWindowTest.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace sinuet {
namespace {

// The message shown once for each box whose number uses a decimal comma.
const QString comma = QStringLiteral("usa el punt per als decimals");
// The message shown when an unreadable or too short wavelength is raised to 0.5.
const QString shortWave = QStringLiteral("la longitud d'ona ha de tenir un valor numèric superior a 0.5 ");

class Module1 : public testing::ModuleWindowTest<frmOnes1, 1> {
protected:
    // On its round indicator, where a click selects it.
    static void click(QRadioButton *option)
    {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    }
    // Keeps only the circles, one per particle in mechanical mode, in the order drawn: left to
    // right along the chain, as FirstTickDrawsTheChainUpToThreeHundredUnits checks.
    std::vector<DrawOp> circles()
    {
        std::vector<DrawOp> out;
        for (const auto &op : ops())
            if (op.kind == DrawOp::Kind::Circle)
                out.push_back(op);
        return out;
    }
};

// The state straight after loading, before any start: the designed sizes, the controls and menu
// actions found by object name, the default options and boxes, and a stopped timer (interval 0; a
// start sets it to 100).
TEST_F(Module1, LoadsWithItsControlsAndValues)
{
    EXPECT_EQ(w->windowTitle(), u"Introducció a les ones ( Sinuet!) ");
    EXPECT_EQ(w->UnitatTemps, u"s");
    EXPECT_EQ(w->Amplada, 15795);
    EXPECT_EQ(w->Eix, 5000);
    EXPECT_EQ(w->Alçada, 11670);
    // windowValue reads the same fields by name, so both ways must agree.
    EXPECT_EQ(w->windowValue(QStringLiteral("Alçada")).toInt(), 11670);
    EXPECT_EQ(w->windowValue(QStringLiteral("UnitatTemps")).toString(), u"s");
    EXPECT_EQ(w->NPunts, 160);
    EXPECT_EQ(w->Mida, 60);
    EXPECT_EQ(w->NColors, 1);
    EXPECT_EQ(w->mnuVeure->title(), u"&Veure");
    EXPECT_EQ(w->Pi, 3.1415927f);
    EXPECT_EQ(w->picture().canvas().FillColor(), colours::Red);
    for (const char *name :
         {"cmdComença", "cmdPausa",     "cmdPara",      "cmdSortir",      "cmdMòdul2",       "cmdMòdul3",   "cmdMòdul4",
          "txtTemps",   "optmecanica",  "optem",        "optTransversal", "optLongitudinal", "txtA",        "txtF",
          "txtL",       "optTrenOnes",  "optPolsos",    "txtNPolsos",     "optNoReflexió",   "optReflexió", "optRIF",
          "txtDist",    "lblPreguntes", "txtRespostes", "Frame1",         "Frame5",          "Label3"})
        EXPECT_NE(w->findChild<QWidget *>(QString::fromUtf8(name)), nullptr) << name;
    for (const char *name : {"mnu1color", "mnu2colors", "mnuMesurar", "mnuGraella", "mnuNPunts", "mnuMida", "mnuQR",
                             "mnuUnitats", "mnuNoVa", "mnuLimitacions"})
        EXPECT_NE(w->findChild<QAction *>(QString::fromUtf8(name)), nullptr) << name;
    // Only the first 19 characters of the tooltip are compared.
    EXPECT_EQ(w->run().cmdMòdul[2]->toolTip().left(19), u"Ones a un mon en 3D");
    EXPECT_EQ(w->run().cmdLenta, nullptr);
    EXPECT_TRUE(w->optmecanica->isChecked());
    EXPECT_TRUE(w->optTransversal->isChecked());
    EXPECT_TRUE(w->optTrenOnes->isChecked());
    EXPECT_TRUE(w->optNoReflexió->isChecked());
    EXPECT_EQ(w->txtA->text(), u"1");
    EXPECT_EQ(w->txtF->text(), u"1");
    EXPECT_EQ(w->txtL->text(), u"3");
    EXPECT_EQ(w->Frame4->title(), u"Comportament a l'extrem");
    EXPECT_FALSE(w->txtDist->isVisible());
    EXPECT_EQ(w->run().Timer1->interval(), 0);
    // The frames stand in a row along the bottom, in order (as designed: the test
    // screen is smaller than the window, which is scaled to fit it).
    w->setContentScale(1.0);
    EXPECT_LT(w->Frame1->x(), w->Frame2->x());
    EXPECT_LT(w->Frame2->x(), w->Frame3->x());
    EXPECT_LT(w->Frame3->x(), w->Frame4->x());
    // At scale 1 the frame sits at its designed 8040 twips, converted to DIPs.
    EXPECT_EQ(w->Frame1->y(), kit::twipsToDip(8040));
}

// The default boxes 1, 1 and 3 give A = 1 m = 1000 units, Omega = 2π for 1 Hz and K = 2π / 3000
// for 3 m, with no message and nothing drawn until the first tick.
TEST_F(Module1, DefaultStart)
{
    start();
    EXPECT_EQ(w->A, 1000.0f);
    EXPECT_EQ(w->Omega, 6.28318548f); // 2π
    EXPECT_EQ(w->K, 0.00209439523f);  // 2π / 3000
    // The wave-train phase length, a float of about 1e12, far beyond any phase the tests reach.
    EXPECT_EQ(w->FaseMax, 999999995904.0f);
    EXPECT_EQ(w->run().Timer1->interval(), 100);
    EXPECT_TRUE(messages.list.isEmpty());
    EXPECT_EQ(ops().size(), 0u); // nothing drawn by the start itself
}

// Traced cases: "-2" drops its sign in A (2000) but keeps its text; "4", "1e39" and "-1e400" are
// capped at 3000 and the box is rewritten to "3"; "abc" reads as 0; "0.2" gives 200. None shows a
// message.
TEST_F(Module1, AmplitudeIsMadePositiveAndLimited)
{
    struct Case {
        const char *text;
        float A;
        const char *after;
    };
    const Case cases[] = {{"-2", 2000, "-2"},    {"4", 3000, "3"},  {"3", 3000, "3"},   {"1e39", 3000, "3"},
                          {"-1e400", 3000, "3"}, {"abc", 0, "abc"}, {"0.2", 200, "0.2"}};
    for (const auto &c : cases) {
        w->txtA->setText(QString::fromUtf8(c.text));
        start();
        EXPECT_EQ(w->A, c.A) << c.text;
        EXPECT_EQ(w->txtA->text(), QString::fromUtf8(c.after)) << c.text;
    }
    EXPECT_TRUE(messages.list.isEmpty());
}

// 7 Hz is capped to 5 (Omega = 10π) and the box is rewritten; negative frequencies are kept, and
// even -1e300 leaves a finite Omega, which the chain then never moves with.
TEST_F(Module1, FrequencyIsLimitedToFive)
{
    w->txtF->setText(QStringLiteral("7"));
    start();
    EXPECT_EQ(w->Omega, 31.4159279f); // 10π
    EXPECT_EQ(w->txtF->text(), u"5");
    w->txtF->setText(QStringLiteral("5"));
    start();
    EXPECT_EQ(w->Omega, 31.4159279f);
    w->txtF->setText(QStringLiteral("-1"));
    start();
    EXPECT_LT(w->Omega, 0.0f); // not corrected
    w->txtF->setText(QStringLiteral("-1e300"));
    start();
    EXPECT_TRUE(std::isfinite(w->Omega));
    EXPECT_LT(w->Omega, 0.0f);
    EXPECT_TRUE(messages.list.isEmpty());
}

// Each unreadable, zero, negative or too short wavelength becomes 0.5 in the box, with one
// message, and K = 2π / 500 for 500 units; exactly 0.5 passes without a message.
TEST_F(Module1, ShortWavelengthsAreRaisedWithAMessage)
{
    for (const char *text : {"0.4", "0", "", "abc", "-3"}) {
        messages.list.clear();
        w->txtL->setText(QString::fromUtf8(text));
        start();
        EXPECT_EQ(w->txtL->text(), u"0.5") << text;
        EXPECT_EQ(messages.list, QStringList{shortWave}) << text;
        EXPECT_EQ(w->K, 0.0125663709f) << text; // 2π / 500
    }
    messages.list.clear();
    w->txtL->setText(QStringLiteral("0.5"));
    start();
    EXPECT_TRUE(messages.list.isEmpty());
}

// A number with a comma is read up to the comma: "2,5" gives 2 Hz (Omega 4π), "1,5" gives A = 1000
// and "3,5" gives K = 2π / 3000. The frequency box still holds "2,5" in the later starts, so three
// comma messages come; "0,3" reads 0, so the short-wave message follows them.
TEST_F(Module1, CommaMessagesComeOncePerBoxInOrder)
{
    w->txtF->setText(QStringLiteral("2,5"));
    start();
    EXPECT_EQ(messages.list, QStringList{comma});
    EXPECT_EQ(w->Omega, 12.566371f); // 4π

    messages.list.clear();
    w->txtA->setText(QStringLiteral("1,5"));
    w->txtL->setText(QStringLiteral("3,5"));
    start();
    EXPECT_EQ(messages.list, (QStringList{comma, comma, comma}));
    EXPECT_EQ(w->A, 1000.0f);
    EXPECT_EQ(w->K, 0.00209439523f);

    messages.list.clear();
    w->txtL->setText(QStringLiteral("0,3")); // reads 0: the comma, then the raise
    start();
    EXPECT_EQ(messages.list, (QStringList{comma, comma, comma, shortWave}));
}

// Switching to electromagnetic waves stops the timer, resets the start caption, forces transverse
// and disables longitudinal, and loads 200 cm and 0.15 GHz; 200 cm is 2000 units, so K = 2π /
// 2000.
TEST_F(Module1, SwitchingToElectromagneticWavesAndBack)
{
    start();
    click(w->optem);
    EXPECT_EQ(w->run().Timer1->interval(), 0);
    EXPECT_EQ(w->run().cmdComença->text(), u"Comença");
    EXPECT_TRUE(w->optTransversal->isChecked());
    EXPECT_FALSE(w->optLongitudinal->isEnabled());
    EXPECT_EQ(w->Label1->text(), u"amplitut (N/C)");
    EXPECT_EQ(w->Label2->text(), u"freqüència (GHz)");
    EXPECT_EQ(w->Label3->text(), u"longitut d'ona(cm)");
    EXPECT_EQ(w->UnitatTemps, u" ns");
    EXPECT_EQ(w->txtL->text(), u"200");
    EXPECT_EQ(w->txtF->text(), u"0.15");
    start();
    EXPECT_EQ(w->K, 0.00314159272f); // 2π / 2000
    EXPECT_EQ(w->EsEM, -1);
    tick();
    EXPECT_EQ(w->run().txtTemps->text(), u"0.1 ns");

    w->txtL->setText(QStringLiteral("60"));
    w->txtF->setText(QStringLiteral("2"));
    // Clicking the option already selected keeps the values typed.
    click(w->optem);
    EXPECT_EQ(w->txtL->text(), u"60");
    EXPECT_EQ(w->txtF->text(), u"2");

    // Back to mechanical waves the defaults 3 m and 1 Hz come back, and the time unit gains its
    // leading space.
    click(w->optmecanica);
    EXPECT_TRUE(w->optLongitudinal->isEnabled());
    EXPECT_EQ(w->Label1->text(), u"amplitut (m)");
    EXPECT_EQ(w->Label3->text(), u"longitut d'ona(m)");
    EXPECT_EQ(w->UnitatTemps, u" s");
    EXPECT_EQ(w->txtL->text(), u"3");
    EXPECT_EQ(w->txtF->text(), u"1");
    EXPECT_TRUE(messages.list.isEmpty());
}

// The kind already selected, clicked again: the wave goes on and what the student
// typed stays, whichever kind it is.
TEST_F(Module1, ClickingTheSelectedWaveKindAgainLosesNothing)
{
    // For each kind, clicking it again while a wave runs keeps the timer at 100, keeps both boxes
    // and lets Temps grow; cmdPara_Click stops the run before the next kind.
    for (QRadioButton *kind : {w->optmecanica, w->optem}) {
        click(kind);
        w->txtL->setText(QStringLiteral("0.75"));
        w->txtF->setText(QStringLiteral("4"));
        start();
        tick();
        const float temps = w->Temps;
        click(kind);
        EXPECT_EQ(w->run().Timer1->interval(), 100) << qPrintable(kind->objectName());
        EXPECT_EQ(w->txtL->text(), u"0.75");
        EXPECT_EQ(w->txtF->text(), u"4");
        tick();
        EXPECT_GT(w->Temps, temps);
        w->run().cmdPara_Click();
    }
    EXPECT_TRUE(messages.list.isEmpty());
}

// The wavelength is unreadable when switching, so one message is shown and neither box is
// replaced.
TEST_F(Module1, AnUnreadableWavelengthOnSwitchingShowsAMessageAndChangesNothing)
{
    w->txtL->setText(QStringLiteral("tres"));
    click(w->optem);
    EXPECT_EQ(messages.list.size(), 1);
    EXPECT_EQ(w->txtL->text(), u"tres");
    EXPECT_EQ(w->txtF->text(), u"1");
}

// Choosing pulses sets the phase length at once, 2 pulses giving 2 · 2π; 0 pulses gives 0, and the
// chain stays on the axis for 30 ticks.
TEST_F(Module1, PulsesSetThePhaseLength)
{
    w->txtNPolsos->setText(QStringLiteral("2"));
    click(w->optPolsos);
    EXPECT_EQ(w->FaseMax, 12.566371f); // 4π
    w->txtNPolsos->setText(QStringLiteral("0"));
    start();
    EXPECT_EQ(w->FaseMax, 0.0f);
    for (int k = 0; k < 30; ++k)
        tick();
    for (const auto &c : circles())
        EXPECT_EQ(c.y1, 5000);
    click(w->optTrenOnes);
    EXPECT_EQ(w->FaseMax, 999999995904.0f);
    EXPECT_TRUE(messages.list.isEmpty());
}

// Each unreadable pulse count (empty, a word, 1e38, a comma) shows one message, keeps the 4π set
// before, and the start still runs the timer and reads the amplitude.
TEST_F(Module1, UnreadablePulsesKeepThePhaseLengthAndTheStartGoesOn)
{
    w->txtNPolsos->setText(QStringLiteral("2"));
    click(w->optPolsos);
    for (const char *bad : {"", "dos", "1e38", "1,5"}) {
        messages.list.clear();
        w->run().cmdPara_Click();
        w->txtNPolsos->setText(QString::fromUtf8(bad));
        start();
        EXPECT_EQ(messages.list.size(), 1) << bad;
        EXPECT_EQ(w->FaseMax, 12.566371f) << bad;
        EXPECT_EQ(w->run().Timer1->interval(), 100) << bad;
        EXPECT_EQ(w->A, 1000.0f);
    }
}

// Before any click the unit is "s" with no space, so the first read-out is "0.1s"; after clicking
// optmecanica it is " s". The Catalan locale then writes the decimal comma.
TEST_F(Module1, FirstReadOutDependsOnTheWaveKindClicked)
{
    start();
    tick();
    EXPECT_EQ(w->run().txtTemps->text(), u"0.1s");
    click(w->optmecanica);
    start(); // caption "Comença": from 0
    tick();
    EXPECT_EQ(w->run().txtTemps->text(), u"0.1 s");
    testing::LocaleScope ca(testing::catalan());
    tick();
    EXPECT_EQ(w->run().txtTemps->text(), u"0,2 s");
}

// One tick after a default start Temps is 0.1, and at 1 Hz × 3000 units the front has gone 300
// units, so only the particles at 0, 99, 198 and 297 leave the axis.
TEST_F(Module1, FirstTickDrawsTheChainUpToThreeHundredUnits)
{
    start();
    tick();
    const auto cs = circles();
    ASSERT_EQ(cs.size(), 160u);
    for (std::size_t k = 0; k < cs.size(); ++k) {
        EXPECT_EQ(cs[k].x1, double(k * 99 + 200));
        if (k * 99 <= 297) {
            EXPECT_LT(cs[k].y1, 5000);
        } else {
            EXPECT_EQ(cs[k].y1, 5000);
        }
    }
}

// Enter applies the amplitude to the running wave without restarting it: Temps stays 0.2 after two
// ticks.
TEST_F(Module1, EnterInTheAmplitudeBoxChangesTheRunningWave)
{
    start();
    tick();
    tick();
    w->txtA->setText(QStringLiteral("2"));
    w->txtA->setFocus();
    QTest::keyClick(w->txtA, Qt::Key_Return);
    EXPECT_EQ(w->A, 2000.0f);
    EXPECT_FLOAT_EQ(w->Temps, 0.2f); // not a restart
    w->txtA->setText(QStringLiteral("9,5"));
    // "9,5" reads 9, is capped at 3000 and rewritten to "3"; this path shows no comma message.
    QTest::keyClick(w->txtA, Qt::Key_Enter);
    EXPECT_EQ(w->A, 3000.0f);
    EXPECT_EQ(w->txtA->text(), u"3");
    EXPECT_TRUE(messages.list.isEmpty()); // no comma test here
    // Any other key does not apply the box.
    QTest::keyClick(w->txtA, Qt::Key_5);
    EXPECT_EQ(w->A, 3000.0f);
}

// 1053 points give a step of 15, and 1053 × 15 = 15795, so the last particle sits on the right
// end. After 60 ticks Temps is 6.0. Each check winds Temps back by 0.1 so the next tick redraws
// the same instant: with reflection the end moves twice as far, and with inversion it stays at
// rest.
TEST_F(Module1, EndBehaviourAndWaveTypeAreReadOnEveryTick)
{
    w->NPunts = 1053; // step 15: the right end is a point
    start();
    for (int k = 0; k < 60; ++k)
        tick();
    const double incident = 5000 - circles().back().y1;
    w->optReflexió->setChecked(true);
    w->Temps = float(double(w->Temps) - 0.1);
    tick();
    EXPECT_NEAR(5000 - circles().back().y1, 2 * incident, 1e-2);
    w->optRIF->setChecked(true);
    w->Temps = float(double(w->Temps) - 0.1);
    tick();
    EXPECT_NEAR(circles().back().y1, 5000, 1e-2);
    // Longitudinal waves keep every particle on the axis line.
    w->optLongitudinal->setChecked(true);
    tick();
    for (const auto &c : circles())
        EXPECT_EQ(c.y1, 5000);
}

// Two colours turn the right half green, so the last particle shows it; the grid's lines come
// right after the clear at ops()[0], before the first circle, and its vertical lines reach Alçada.
TEST_F(Module1, TwoColoursAndGridFromTheViewMenu)
{
    start();
    w->mnu2colors->trigger();
    tick();
    EXPECT_EQ(circles().back().fill, colours::Green);
    // The choice in force carries the mark, and only it.
    EXPECT_TRUE(w->mnu2colors->isChecked());
    EXPECT_FALSE(w->mnu1color->isChecked());
    w->mnu1color->trigger();
    tick();
    EXPECT_EQ(circles().back().fill, colours::Red);

    w->mnuGraella->trigger();
    EXPECT_TRUE(w->mnuGraella->isChecked());
    tick();
    EXPECT_EQ(ops()[1].kind, DrawOp::Kind::Line);
    EXPECT_EQ(ops()[1].y2, w->Alçada);
    w->mnuGraella->trigger();
    EXPECT_FALSE(w->mnuGraella->isChecked());
    tick();
    EXPECT_EQ(ops()[1].kind, DrawOp::Kind::Circle);
}

// The mouse handlers take units, not pixels. With measuring off a press starts no drag; turning it
// on sets Mesurant to -1 and shows the prompt.
TEST_F(Module1, MeasuringADistance)
{
    w->Form_MouseDown(1, 0, 1000, 5000); // measuring off: nothing
    EXPECT_EQ(w->Arrossegant, 0);
    w->mnuMesurar->trigger();
    EXPECT_TRUE(w->mnuMesurar->isChecked());
    EXPECT_EQ(w->Mesurant, -1);
    EXPECT_TRUE(w->txtDist->isVisible());
    EXPECT_EQ(w->txtDist->text(), u"Clica el primer punt");
    w->Form_MouseMove(0, 0, 10, 10); // a move without a press
    EXPECT_TRUE(ops().empty());

    w->Form_MouseDown(1, 0, 1000, 5000);
    EXPECT_EQ(w->txtDist->text(), u"Deixa anar el botó en arribar al segon punt");
    w->Form_MouseMove(1, 0, 1500, 5500);
    w->Form_MouseMove(1, 0, 1800, 5900);
    w->Form_MouseUp(1, 0, 2000, 6000);
    // From (1000, 5000) to (2000, 6000) is √2 · 1000 units, so 1.41 m.
    EXPECT_EQ(w->txtDist->text(), u"Distància=1.41 m");
    // Each move adds a line from the first point to the pointer, and the release adds the last one
    // in black.
    ASSERT_EQ(ops().size(), 3u); // the fan of lines and the last one
    EXPECT_EQ(ops()[1].x1, 1000);
    EXPECT_EQ(ops()[1].y2, 5900);
    EXPECT_EQ(ops()[2].x2, 2000);
    EXPECT_EQ(ops()[2].colour, colours::Black);

    // 1234 units give 1.23 m, written with a comma in Catalan.
    testing::LocaleScope ca(testing::catalan());
    w->Form_MouseDown(1, 0, 0, 0);
    w->Form_MouseUp(1, 0, 1234, 0);
    EXPECT_EQ(w->txtDist->text(), u"Distància=1,23 m");

    w->mnuMesurar->trigger();
    EXPECT_FALSE(w->mnuMesurar->isChecked());
    EXPECT_FALSE(w->txtDist->isVisible());
    EXPECT_EQ(w->Mesurant, 0);
}

// While measuring, the right button neither starts a drag nor draws, and its context menu event
// opens the classroom picture menu; the left button still starts a drag (Arrossegant -1).
TEST_F(Module1, TheRightButtonOpensThePicturesMenuWhileMeasuring)
{
    w->mnuMesurar->trigger();
    QTest::mousePress(&w->picture(), Qt::RightButton, {}, QPoint(100, 300));
    QTest::mouseRelease(&w->picture(), Qt::RightButton, {}, QPoint(100, 300));
    EXPECT_EQ(w->Arrossegant, 0);
    EXPECT_EQ(w->txtDist->text(), u"Clica el primer punt"); // nothing measured
    EXPECT_TRUE(ops().empty());
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(100, 300), w->picture().mapToGlobal(QPoint(100, 300)));
    QApplication::sendEvent(&w->picture(), &menu);
    EXPECT_TRUE(w->run().classroom().pictureMenu->isVisible());
    w->run().classroom().pictureMenu->hide();
    // The left button still measures.
    QTest::mousePress(&w->picture(), Qt::LeftButton, {}, QPoint(100, 300));
    EXPECT_EQ(w->Arrossegant, -1);
}

// At scale 1 each DIP is 15 twips: x is divided by xFactor and y is not, so 100 pixels across give
// 1500 twips / xFactor = 1708 units.
TEST_F(Module1, MeasuringWithTheMouse)
{
    w->setContentScale(1.0); // one DIP to 15 twips, as designed
    w->mnuMesurar->trigger();
    QWidget *pic = &w->picture();
    QTest::mousePress(pic, Qt::LeftButton, {}, QPoint(100, 300));
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 300), pic->mapToGlobal(QPointF(150, 300)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pic, &move);
    QTest::mouseRelease(pic, Qt::LeftButton, {}, QPoint(200, 300));
    EXPECT_NEAR(w->X1, 100 * 15 / frmOnes1::xFactor, 1e-2);
    EXPECT_NEAR(w->Y2, 300 * 15, 1e-2);
    // 100 pixels across: 1708 units, 1.71 m.
    EXPECT_EQ(w->txtDist->text(), u"Distància=1.71 m");
    EXPECT_EQ(ops().size(), 2u);
}

// The offscreen screen is smaller than the window, so the content is scaled below 1 to fit, while
// Amplada keeps the designed width.
TEST_F(Module1, ScaledToFitASmallScreenWithEveryValueAsDesigned)
{
    // The offscreen screen is 800 × 600: the window is shown smaller, whole.
    const QRect area = w->screen()->availableGeometry();
    ASSERT_LT(area.width(), 1045);
    const double s = w->contentScale();
    EXPECT_LT(s, 1.0);
    EXPECT_LE(w->width(), area.width());
    EXPECT_LE(w->height() + 23, area.height());
    EXPECT_EQ(w->Frame1->y(), int(std::lround(kit::twipsToDip(8040) * s)));
    EXPECT_EQ(w->Amplada, w->outerWidthTwips()); // as designed

    // The same measurement as at full size, in the same units.
    w->mnuMesurar->trigger();
    QWidget *pic = &w->picture();
    QTest::mousePress(pic, Qt::LeftButton, {}, QPoint(int(std::lround(100 * s)), int(std::lround(300 * s))));
    QTest::mouseRelease(pic, Qt::LeftButton, {}, QPoint(int(std::lround(200 * s)), int(std::lround(300 * s))));
    // Pixel positions are rounded at this scale, so the result may differ by about one pixel's
    // worth of units.
    EXPECT_NEAR(w->X2 - w->X1, 100 * 15 / frmOnes1::xFactor, 15 / frmOnes1::xFactor);
    EXPECT_NEAR(w->Y2, 300 * 15, 15);

    // Fonts too, those of the controls within the frames included.
    const QFontInfo scaled(w->optTransversal->font());
    const QFontInfo scaledButton(w->run().cmdSortir->font());
    w->setContentScale(1.0);
    EXPECT_LT(scaled.pixelSize(), QFontInfo(w->optTransversal->font()).pixelSize());
    EXPECT_LT(scaledButton.pixelSize(), QFontInfo(w->run().cmdSortir->font()).pixelSize());

    // Drawn the same, smaller: the picture's pixels map to the designed units.
    EXPECT_EQ(w->Frame1->y(), kit::twipsToDip(8040));
    EXPECT_EQ(w->picture().canvas().sizeDip().width(), 1045);
}

// The points prompt shows the current value and applies what is typed at once; a start hides it.
// 80 points give a step of 15795 / 80 = 197 (197.4 rounded). The size prompt changes only Mida,
// and the next tick draws radius 30.
TEST_F(Module1, ThePromptSetsPointsAndSize)
{
    w->mnuNPunts->trigger();
    EXPECT_TRUE(w->lblPreguntes->isVisible());
    EXPECT_TRUE(w->txtRespostes->isVisible());
    EXPECT_EQ(w->lblPreguntes->text(), u"Escriu el nombre de punts");
    EXPECT_EQ(w->txtRespostes->text(), u"160");
    w->txtRespostes->selectAll();
    QTest::keyClicks(w->txtRespostes, QStringLiteral("80"));
    EXPECT_EQ(w->NPunts, 80);
    start();
    EXPECT_FALSE(w->txtRespostes->isVisible());
    EXPECT_FALSE(w->lblPreguntes->isVisible());
    tick();
    const auto cs = circles();
    EXPECT_EQ(cs[1].x1 - cs[0].x1, 197); // 15795 / 80

    w->mnuMida->trigger();
    EXPECT_EQ(w->lblPreguntes->text(), u"Escriu la nova mida de les partícules");
    EXPECT_EQ(w->txtRespostes->text(), u"60");
    w->txtRespostes->setText(QStringLiteral("30"));
    EXPECT_EQ(w->Mida, 30);
    EXPECT_EQ(w->NPunts, 80);
    tick();
    EXPECT_EQ(circles()[0].r, 30);
}

// None of the values tried here is applied: empty, a bare sign, text, 0, negatives, 40000, 1e9, a
// malformed number, and 31590, whose step rounds to 0. For the size, 0 and below and 1001 and
// above are rejected, all with no message.
TEST_F(Module1, ThePromptIgnoresValuesTheDrawingCannotUse)
{
    w->mnuNPunts->trigger();
    for (const char *bad : {"", "-", "abc", "0", "-5", "40000", "31590", "1e9", "2.5.1"}) {
        w->txtRespostes->setText(QString::fromUtf8(bad));
        EXPECT_EQ(w->NPunts, 160) << bad;
    }
    w->txtRespostes->setText(QStringLiteral("31589"));
    // 31589 points give a step of 1, the most the step allows.
    EXPECT_EQ(w->NPunts, 31589); // a step of 1: the most points
    w->mnuMida->trigger();
    for (const char *bad : {"", "0", "-1", "1001", "99999"}) {
        w->txtRespostes->setText(QString::fromUtf8(bad));
        EXPECT_EQ(w->Mida, 60) << bad;
    }
    EXPECT_TRUE(messages.list.isEmpty());
}

// Electromagnetic waves draw each point as six lines (the two field arrows) instead of a circle,
// so 6 × 160 lines.
TEST_F(Module1, FieldVectorsForElectromagneticWaves)
{
    click(w->optem);
    start();
    tick();
    std::size_t lines = 0;
    for (const auto &op : ops()) {
        EXPECT_NE(op.kind, DrawOp::Kind::Circle);
        if (op.kind == DrawOp::Kind::Line)
            ++lines;
    }
    EXPECT_EQ(lines, 6u * 160);
}

} // namespace
} // namespace sinuet
